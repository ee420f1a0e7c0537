/*
 * Sets flags and the text language on the engine's nested parameter objects. Both methods work the
 * same way: they take a part from its parent, change it and, for some parts, put it back into the
 * parent. One works on page parameters that the caller passes in, the other on those inside the
 * manager's own document parameters. They give some flags opposite values, so a change to one
 * method does not carry over to the other.
 */
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"

// What the engine is told before it reads pages for their words and before it converts a file: one table of hints,
// of which engine_api/parameters.h says what each flag means.

namespace own {

/// Before a page or a batch is read.
void FreMgr::ConfigurePageProcessingParams(IPageProcessingParams* pPageProcessingParams)
{
    const auto preprocessing = Take(pPageProcessingParams, &IPageProcessingParams::get_PagePreprocessingParams);
    // Without skew correction the flag keeps the value it had; it is not switched off.
    if (m_correctSkew)
        Tell(preprocessing, &IPagePreprocessingParams::put_preprocessFlag, VARIANT_TRUE);

    const auto pageSubParams18 = Take(pPageProcessingParams, &IPageProcessingParams::get_pageSubParams18);
    Tell(pageSubParams18, &IPageSubParams18::put_pageSubParams18FlagA, VARIANT_TRUE);
    Tell(pageSubParams18, &IPageSubParams18::put_pageSubParams18FlagB, VARIANT_TRUE);

    const auto pageSubParams8 = Take(pPageProcessingParams, &IPageProcessingParams::get_pageSubParams8);
    Tell(pageSubParams8, &IPageSubParams8::put_pageSubParams8FlagA, VARIANT_FALSE);

    const auto pageSubParams10 = Take(pPageProcessingParams, &IPageProcessingParams::get_pageSubParams10);
    // Without a text language the one already in the parameters stays.
    if (m_pTextLanguage)
        Tell(pageSubParams10, &IPageSubParams10::put_pageSubParams10Language, m_pTextLanguage);
    Tell(pageSubParams10, &IPageSubParams10::put_pageSubParams10FlagA, VARIANT_TRUE);

    // These two parts are put back after their last change, so a new setting for either belongs
    // above this point.
    Tell(pPageProcessingParams, &IPageProcessingParams::put_pageSubParams8, pageSubParams8);
    Tell(pPageProcessingParams, &IPageProcessingParams::put_pageSubParams10, pageSubParams10);
}

/// These settings stay in force for later recognitions, as far as those do not set their own.
void FreMgr::ConfigureConversion()
{
    auto pageParams = Take(m_pDocProcessParams, &IDocumentProcessingParams::get_PageProcessingParams);
    const auto pageSubParams18 = Take(pageParams, &IPageProcessingParams::get_pageSubParams18);
    Tell(pageSubParams18, &IPageSubParams18::put_pageSubParams18FlagC, VARIANT_FALSE);
    // Page reading switches this same flag on.
    Tell(pageSubParams18, &IPageSubParams18::put_pageSubParams18FlagA, VARIANT_FALSE);
    const auto pageSubParams18Sub16 = Take(pageSubParams18, &IPageSubParams18::get_pageSubParams18Sub16);
    Tell(pageSubParams18Sub16, &IPageSubParams18Sub16::put_pageSubParams18Sub16Flag, VARIANT_TRUE);
    const auto pageSubParams10 = Take(pageParams, &IPageProcessingParams::get_pageSubParams10);
    Tell(pageSubParams10, &IPageSubParams10::put_pageSubParams10FlagB, VARIANT_FALSE);
    if (m_pTextLanguage)
        Tell(pageSubParams10, &IPageSubParams10::put_pageSubParams10Language, m_pTextLanguage);

    // The page parameters are taken a second time here. The language and flag set on
    // pageSubParams10 above reach this second object when that part is put into it below.
    pageParams = Take(m_pDocProcessParams, &IDocumentProcessingParams::get_PageProcessingParams);
    const auto pageSubParams8 = Take(pageParams, &IPageProcessingParams::get_pageSubParams8);
    Tell(pageSubParams8, &IPageSubParams8::put_pageSubParams8FlagB, VARIANT_FALSE);
    Tell(pageSubParams8, &IPageSubParams8::put_pageSubParams8FlagA, VARIANT_FALSE);
    const auto preprocessing = Take(pageParams, &IPageProcessingParams::get_PagePreprocessingParams);
    // Set whatever m_correctSkew says, unlike before page reading.
    Tell(preprocessing, &IPagePreprocessingParams::put_preprocessFlag, VARIANT_TRUE);

    Tell(pageParams, &IPageProcessingParams::put_pageSubParams8, pageSubParams8);
    Tell(pageParams, &IPageProcessingParams::put_pageSubParams10, pageSubParams10);
    // Comes last so that the document parameters receive the page parameters with all their parts
    // in place. m_pDocProcessParams must be set by now, since this call goes straight through it.
    m_pDocProcessParams->put_PageProcessingParams(pageParams);
}

} // namespace own
