#pragma once

// Languages and parameter sets. A set's sub-objects are live: a change to one holds without storing it back.

#include "engine_api/basics.h"

namespace engine_api {

/// Letters that a text language accepts beyond its own.
struct IBaseLanguage : IUnknown {
    /// Hint: the language that words with these letters count as.
    virtual HRESULT put_Language(LONG language) = 0;
    /// Hint: the letters; set 0 is the alphabet.
    virtual HRESULT put_Letters(LONG set, const wchar_t* letters) = 0;
};

struct IBaseLanguages : IUnknown {
    /// Appends a base language without letters.
    virtual HRESULT AppendLanguage(IBaseLanguage** language) = 0;
};

/// The languages that a page is read in.
struct ITextLanguage : IUnknown {
    virtual HRESULT get_baseLanguages(IBaseLanguages** languages) = 0;
};

struct ILanguageFactory : IUnknown {
    /// `names` is a comma-separated list such as "English,German", "ChinesePRC", "ChineseTaiwan", "Japanese",
    /// "Korean", "Hebrew" or "Arabic". A name that is unknown or not installed builds no text language.
    virtual HRESULT BuildTextLanguage(const wchar_t* names, ITextLanguage** language) = 0;
};

struct IPagePreprocessingParams : IUnknown {
    /// Whether a page that was opened with skew correction is set upright; off at first.
    virtual HRESULT put_preprocessFlag(VARIANT_BOOL flag) = 0;
};

// The lettered flags below are hints that tell reading a page for its words from converting a file. Each comment gives
// the value that the library sets.

struct IPageSubParams18Sub16 : IUnknown {
    /// True from the first conversion on.
    virtual HRESULT put_pageSubParams18Sub16Flag(VARIANT_BOOL flag) = 0;
};

struct IPageSubParams18 : IUnknown {
    /// True for a recognition, false for a conversion.
    virtual HRESULT put_pageSubParams18FlagA(VARIANT_BOOL flag) = 0;
    /// True from the first recognition on.
    virtual HRESULT put_pageSubParams18FlagB(VARIANT_BOOL flag) = 0;
    /// False from the first conversion on.
    virtual HRESULT put_pageSubParams18FlagC(VARIANT_BOOL flag) = 0;
    virtual HRESULT get_pageSubParams18Sub16(IPageSubParams18Sub16** params) = 0;
};

struct IPageSubParams8 : IUnknown {
    /// Always false.
    virtual HRESULT put_pageSubParams8FlagA(VARIANT_BOOL flag) = 0;
    /// False from the first conversion on.
    virtual HRESULT put_pageSubParams8FlagB(VARIANT_BOOL flag) = 0;
};

struct IPageSubParams10 : IUnknown {
    /// The languages to read in; English until it is set.
    virtual HRESULT put_pageSubParams10Language(ITextLanguage* language) = 0;
    /// True from the first recognition on.
    virtual HRESULT put_pageSubParams10FlagA(VARIANT_BOOL flag) = 0;
    /// False from the first conversion on.
    virtual HRESULT put_pageSubParams10FlagB(VARIANT_BOOL flag) = 0;
};

struct IPageProcessingParams : IUnknown {
    virtual HRESULT get_PagePreprocessingParams(IPagePreprocessingParams** params) = 0;
    virtual HRESULT get_pageSubParams18(IPageSubParams18** params) = 0;
    virtual HRESULT get_pageSubParams8(IPageSubParams8** params) = 0;
    virtual HRESULT put_pageSubParams8(IPageSubParams8* params) = 0;
    virtual HRESULT get_pageSubParams10(IPageSubParams10** params) = 0;
    virtual HRESULT put_pageSubParams10(IPageSubParams10* params) = 0;
};

struct IDocSubParams : IUnknown {
    /// Hint: at most this many pages are worked on at a time.
    virtual HRESULT put_PageLimit(LONG pages) = 0;
    /// Hint: pages may be worked on side by side.
    virtual HRESULT put_SideBySide(VARIANT_BOOL allowed) = 0;
};

struct IDocumentProcessingParams : IUnknown {
    virtual HRESULT get_PageProcessingParams(IPageProcessingParams** params) = 0;
    virtual HRESULT put_PageProcessingParams(IPageProcessingParams* params) = 0;
    virtual HRESULT put_docSubParams(IDocSubParams* params) = 0;
};

struct IEngineSettings : IUnknown {
    /// Hint: how much the engine warns of, from 0 (nothing) to 4 (everything).
    virtual HRESULT put_WarningLevel(LONG level) = 0;
};

enum PageSynthesisMode : LONG {
    /// Each paragraph is placed where it stood.
    PSM_RTFExactCopy = 2,
    /// Paragraphs flow.
    PSM_RTFEditableCopy = 3,
};

/// For RTF and DOCX.
struct IRtfExportParams : IUnknown {
    /// Hint: ruled lines are left out.
    virtual HRESULT put_FilterSeparators(VARIANT_BOOL filter) = 0;
    virtual HRESULT put_PageSynthesisMode(PageSynthesisMode mode) = 0;
};

} // namespace engine_api
