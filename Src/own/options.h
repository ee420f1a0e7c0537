#pragma once

#include "Src/fre_mgr.h"
#include "Src/own/failure_log.h"

#include <map>

namespace own {

/// The bit set of IFreMgr::SetExtractMode.
class ExtractMode {
public:
    explicit ExtractMode(uint32_t bits = kWordsOnly) : m_bits(bits) {}

    /// The one mode that looks character sets up and leaves the page image as it is.
    bool IsWordsOnly() const { return m_bits == kWordsOnly; }
    bool WantsPictures() const { return Has(kPicturesAndText); }
    bool WantsOutlines() const { return (Has(kPicturesAndText) || Has(kCertainText)) && !PaintsWholeWords(); }
    bool PaintsWholeWords() const { return Has(kWholeWords); }
    bool PaintsWord(bool uncertain) const { return Has(kPicturesAndText) || (Has(kCertainText) && !uncertain); }

private:
    static constexpr uint32_t kPicturesAndText = 1;
    static constexpr uint32_t kWordsOnly = 2;
    static constexpr uint32_t kCertainText = 4;
    static constexpr uint32_t kWholeWords = 8;

    bool Has(uint32_t bit) const { return (m_bits & bit) != 0; }

    uint32_t m_bits;
};

/// The stages of ProgressCallback, as the host's header describes them. While the engine processes, its own stages
/// reach the host under these numbers.
enum class Stage {
    Poll = -1,
    /// Only ever the engine's.
    Opening = 0,
    BatchStart = 1,
    Preparing = 2,
    FirstBatchPage = 3,
    BatchPageRead = 4,
    Finished = 5
};

/// What the host has set.
struct Options {
    static constexpr int kNoPercent = -1;

    /// Tells the host's callback, if there is one. False when the host cancels. A callback that throws has cancelled
    /// too: its exception is logged, as it is when the engine reports.
    bool ReportStage(Stage stage, int percent = kNoPercent) const
    {
        return !m_progressFn ||
               Guarded(false, [&] { return m_progressFn(m_progressCtx, static_cast<int>(stage), percent); });
    }

    /// ReportStage where false ends `work`: a cancel leaves a record that says what it ended.
    bool GoesOn(const wchar_t* work, Stage stage) const
    {
        if (ReportStage(stage))
            return true;
        Guarded([&] {
            WriteExceptionLog(
                (work + std::wstring(L" is cancelled by the host at stage ") + std::to_wstring(static_cast<int>(stage)))
                    .c_str());
        });
        return false;
    }

    std::wstring m_languages;
    ProgressCallback m_progressFn = nullptr;
    void* m_progressCtx = nullptr;
    SkewCallback m_skewFn = nullptr;
    void* m_skewCtx = nullptr;
    bool m_editableRtf = false;
    bool m_correctSkew = true;
    bool m_usePageParams = true;
    bool m_logTiming = false;
    ExtractMode m_extractMode{};
    float m_pageParamLimit = 600.0f;
    /// The wanted and the actual resolution of each page.
    std::map<int32_t, std::pair<float, float>> m_pageParams;
};

} // namespace own
