/*
 * Implements the parameter sets that a caller fills in through interfaces and that engine code
 * reads back as plain records. Setters either store a value that a SettingsOf, SynthesisModeOf or
 * ValuesOf function later returns, or pass it to IgnoreHint, in which case it leaves no trace in
 * those results. Sub-objects whose values count are kept and shared with the caller, so changes
 * made through them reach the parent; the others are made anew on each request. Reading takes a
 * copy, so a set has to be filled in before it is read.
 */
#include "engine/objects/parameter_objects.h"

namespace engine {
namespace {

// Defaults come from PrepareSettings, which SettingsOf also uses for a null mode, so a new object
// and no object read the same.
class PrepareImageMode final : public ComObject<IPrepareImageMode> {
public:
    HRESULT put_CorrectSkew(VARIANT_BOOL correct) override { return Assign(settings.correctSkew, correct); }
    HRESULT put_CorrectSkewMode(LONG mode) override { return Assign(settings.correctSkewMode, mode); }
    HRESULT put_AutoOverwriteResolution(VARIANT_BOOL overwrite) override { return IgnoreHint(overwrite); }
    // VARIANT_TRUE is -1, but the field is a bool, so readers see plain true. The flag and the two
    // resolutions are stored independently and may be set in any order.
    HRESULT put_OverwriteResolution(VARIANT_BOOL on) override { return Assign(settings.overwriteResolution, on); }
    HRESULT put_XResolutionToOverwrite(LONG dpi) override { return Assign(settings.xResolution, dpi); }
    HRESULT put_YResolutionToOverwrite(LONG dpi) override { return Assign(settings.yResolution, dpi); }
    // Ends up as cornerColour, which is white until set.
    HRESULT put_dumpPrepareValue(COLORREF colour) override { return Assign(settings.cornerColour, colour); }
    HRESULT put_ReducedCopies(LONG count) override { return IgnoreHint(count); }
    HRESULT put_ColoursUnused(VARIANT_BOOL unused) override { return IgnoreHint(unused); }
    HRESULT put_Effort(LONG effort) override { return IgnoreHint(effort); }
    HRESULT put_MeasureOnly(VARIANT_BOOL measureOnly) override { return Assign(settings.measureOnly, measureOnly); }

    PrepareSettings settings;
};

// Keeps neither the language nor the letters. The languages that count are the names given to
// MakeTextLanguage.
class BaseLanguage final : public ComObject<IBaseLanguage> {
public:
    HRESULT put_Language(LONG language) override { return IgnoreHint(language); }
    HRESULT put_Letters(LONG set, const wchar_t*) override { return IgnoreHint(set); }
};

class BaseLanguages final : public ComObject<IBaseLanguages> {
public:
    HRESULT AppendLanguage(IBaseLanguage** language) override
    {
        // The new object goes to the caller alone and is not remembered here, so the collection
        // has no contents to read back.
        return Answer(language, [] { return Make<BaseLanguage>(); });
    }
};

// Changes made through get_baseLanguages do not reach the names, which are fixed at construction.
class TextLanguage final : public ComObject<ITextLanguage> {
public:
    explicit TextLanguage(std::wstring languageNames) : names(std::move(languageNames)) {}

    HRESULT get_baseLanguages(IBaseLanguages** languages) override
    {
        return Answer(languages, [] { return Make<BaseLanguages>(); });
    }

    const std::wstring names;
};

// The flag is read back as PageSettings::setUpright, either directly or through the page set that
// holds this object.
class PreprocessingParams final : public ComObject<IPagePreprocessingParams> {
public:
    HRESULT put_preprocessFlag(VARIANT_BOOL flag) override { return Assign(setUpright, flag); }

    bool setUpright = false;
};

class SubParams18Sub16 final : public ComObject<IPageSubParams18Sub16> {
public:
    HRESULT put_pageSubParams18Sub16Flag(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
};

class SubParams18 final : public ComObject<IPageSubParams18> {
public:
    HRESULT put_pageSubParams18FlagA(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
    HRESULT put_pageSubParams18FlagB(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
    HRESULT put_pageSubParams18FlagC(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
    // A new object on each call is enough, because nothing set on it is read.
    HRESULT get_pageSubParams18Sub16(IPageSubParams18Sub16** out) override
    {
        return Answer(out, [] { return Make<SubParams18Sub16>(); });
    }
};

class SubParams8 final : public ComObject<IPageSubParams8> {
public:
    HRESULT put_pageSubParams8FlagA(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
    HRESULT put_pageSubParams8FlagB(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
};

class SubParams10 final : public ComObject<IPageSubParams10> {
public:
    HRESULT put_pageSubParams10Language(ITextLanguage* language) override
    {
        // Copies the names, so the language object is not needed afterwards. As its names are
        // const, the copy cannot fall out of step with it.
        return Call([&] { languages = Own<TextLanguage>(language).names; });
    }

    HRESULT put_pageSubParams10FlagA(VARIANT_BOOL flag) override { return IgnoreHint(flag); }
    HRESULT put_pageSubParams10FlagB(VARIANT_BOOL flag) override { return IgnoreHint(flag); }

    // Empty until a language is put, which PageSettings takes to mean the engine's default.
    std::wstring languages;
};

// Keeps only the two sub-objects that Settings reads. Both exist from construction, so Settings
// needs no null checks.
class PageProcessingParams final : public ComObject<IPageProcessingParams> {
public:
    // Gathered afresh on each call, so it reflects whatever the sub-objects hold at that moment.
    PageSettings Settings() const { return {m_preprocessing->setUpright, m_subParams10->languages}; }

    HRESULT get_PagePreprocessingParams(IPagePreprocessingParams** out) override
    {
        // Hands out the kept object itself: setting its flag changes this page set with no put
        // call.
        return Answer(out, m_preprocessing);
    }
    HRESULT get_pageSubParams18(IPageSubParams18** params) override
    {
        return Answer(params, [] { return Make<SubParams18>(); });
    }
    HRESULT get_pageSubParams8(IPageSubParams8** params) override
    {
        return Answer(params, [] { return Make<SubParams8>(); });
    }
    // Nothing in this set is read, so putting one back has no effect on Settings.
    HRESULT put_pageSubParams8(IPageSubParams8* params) override { return IgnoreHint(params); }
    HRESULT get_pageSubParams10(IPageSubParams10** params) override { return Answer(params, m_subParams10); }

    HRESULT put_pageSubParams10(IPageSubParams10* params) override
    {
        // Keeps the caller's object rather than its values, so a language put on it later still
        // counts here.
        return Call([&] { m_subParams10 = &Own<SubParams10>(params); });
    }

private:
    InterfacePtr<PreprocessingParams> m_preprocessing = Make<PreprocessingParams>();
    InterfacePtr<SubParams10> m_subParams10 = Make<SubParams10>();
};

// Holds its page set by reference too. If one page set is put into two document sets, a change to
// it shows in both.
class DocumentProcessingParams final : public ComObject<IDocumentProcessingParams> {
public:
    HRESULT get_PageProcessingParams(IPageProcessingParams** params) override { return Answer(params, page); }

    HRESULT put_PageProcessingParams(IPageProcessingParams* params) override
    {
        return Call([&] { page = &Own<PageProcessingParams>(params); });
    }

    HRESULT put_docSubParams(IDocSubParams* params) override { return IgnoreHint(params); }

    InterfacePtr<PageProcessingParams> page = Make<PageProcessingParams>();
};

// Neither value is kept, and DocumentProcessingParams does not keep the object either.
class DocSubParams final : public ComObject<IDocSubParams> {
public:
    HRESULT put_PageLimit(LONG pages) override { return IgnoreHint(pages); }
    HRESULT put_SideBySide(VARIANT_BOOL allowed) override { return IgnoreHint(allowed); }
};

class EngineSettings final : public ComObject<IEngineSettings> {
public:
    HRESULT put_WarningLevel(LONG level) override { return IgnoreHint(level); }
};

class RtfExportParams final : public ComObject<IRtfExportParams> {
public:
    HRESULT put_FilterSeparators(VARIANT_BOOL filter) override { return IgnoreHint(filter); }
    HRESULT put_PageSynthesisMode(PageSynthesisMode mode) override { return Assign(synthesisMode, mode); }

    // SynthesisModeOf repeats this default for a null set, so the two must be changed together.
    PageSynthesisMode synthesisMode = PSM_RTFExactCopy;
};

// Values keep the order in which they were added, duplicates included, and index 0 is the first.
class IntsCollection final : public ComObject<IIntsCollection> {
public:
    HRESULT get_Count(LONG* count) override { return Answer(count, values.size()); }

    HRESULT get_Element(LONG index, LONG* value) override
    {
        return Answer(value, [&] { return ElementAt(values, index); });
    }

    HRESULT Add(LONG value) override
    {
        return Call([&] { values.push_back(value); });
    }

    std::vector<LONG> values;
};

} // namespace

InterfacePtr<IPrepareImageMode> MakePrepareImageMode()
{
    return Make<PrepareImageMode>();
}

PrepareSettings SettingsOf(IPrepareImageMode* mode)
{
    return mode ? Own<PrepareImageMode>(mode).settings : PrepareSettings{};
}

InterfacePtr<IDocumentProcessingParams> MakeDocumentProcessingParams()
{
    return Make<DocumentProcessingParams>();
}

// Goes through the document's current page set, so it gives the same result as reading that page
// set directly.
PageSettings SettingsOf(IDocumentProcessingParams* params)
{
    return params ? Own<DocumentProcessingParams>(params).page->Settings() : PageSettings{};
}

PageSettings SettingsOf(IPageProcessingParams* params)
{
    return params ? Own<PageProcessingParams>(params).Settings() : PageSettings{};
}

// A preprocessing set knows nothing of languages, so they stay empty here. The null test comes
// first and short-circuits, giving false for a null set.
PageSettings SettingsOf(IPagePreprocessingParams* params)
{
    return {params && Own<PreprocessingParams>(params).setUpright, {}};
}

InterfacePtr<IRtfExportParams> MakeRtfExportParams()
{
    return Make<RtfExportParams>();
}

PageSynthesisMode SynthesisModeOf(IRtfExportParams* params)
{
    return params ? Own<RtfExportParams>(params).synthesisMode : PSM_RTFExactCopy;
}

InterfacePtr<IIntsCollection> MakeIntsCollection()
{
    return Make<IntsCollection>();
}

// Returns a copy, so adding to the collection afterwards does not affect the caller's vector.
std::vector<LONG> ValuesOf(IIntsCollection* collection)
{
    return collection ? Own<IntsCollection>(collection).values : std::vector<LONG>{};
}

// The names travel from here into a SubParams10 when the language is put there, and from that into
// PageSettings::languages.
InterfacePtr<ITextLanguage> MakeTextLanguage(std::wstring names)
{
    return Make<TextLanguage>(std::move(names));
}

InterfacePtr<IDocSubParams> MakeDocSubParams()
{
    return Make<DocSubParams>();
}

InterfacePtr<IEngineSettings> MakeEngineSettings()
{
    return Make<EngineSettings>();
}

} // namespace engine
