#pragma once

#include "Src/fre_mgr.h"
#include "Src/own/engine_objects.h"
#include "Src/own/failure_log.h"
#include "Src/own/host_shapes.h"
#include "Src/own/instance_base.h"
#include "Src/own/options.h"
#include "Src/own/results.h"
#include "Src/own/scope_exit.h"

#include <optional>

namespace own {

/// The manager. Its state comes in three groups, so that the readers can be given just what they need; its operations
/// are defined in a file for each concern.
class FreMgr final : public HostShapes,
                     public Singleton<FreMgr>,
                     private EngineObjects,
                     private Options,
                     private Results {
public:
    // Where HostShapes gives these a second shape, that one stays in view.
    using HostShapes::GetCharRect;
    using HostShapes::GetPictureRect;
    using HostShapes::GetWordRect;
    using HostShapes::RecognizeFolder;

    bool SetLanguage(const wchar_t* languages) override;
    void SetProgressCallback(ProgressCallback fn, void* ctx) override;
    void SetSkewCallback(SkewCallback fn, void* ctx) override;
    bool RecognizePage(const ZQImage* image, uint32_t page, bool withSeparators) override;
    bool RecognizeFolder(const std::wstring& folder, int pageCount, uint32_t page, bool withSeparators) override;
    bool RecognizeImage(const ZQImage* image) override;
    bool SelectPage(uint32_t page) override;
    size_t GetWordCount() override;
    uint64_t GetWordCharset(size_t i) override;
    const wchar_t* GetWordText(size_t i) override;
    RECT GetWordRect(size_t i) override;
    const wchar_t* GetWordFontName(size_t i) override;
    float GetWordFontSize(size_t i) override;
    bool IsWordUncertain(size_t i) override;
    double GetSkewAngle() override;
    bool IsRotated() override;
    uint8_t GetWordFlags(size_t i) override;
    uint32_t GetWordColor(size_t i) override;
    uint32_t GetWordParamA(size_t i) override;
    float GetWordAuxSize(size_t i) override;
    bool ConvertFile(uint32_t format, const uint32_t* pages, size_t pageCount, const wchar_t* src, const wchar_t* dest,
                     const wchar_t* password) override;
    double DetectSkewAngle(const ZQImage* image) override;
    void DestroyInstance() override;
    void SetEditableRtf(bool editable) override;
    bool IsSeparator(size_t i) override;
    int GetSeparatorThickness(size_t i) override;
    void SetCorrectSkew(bool correct) override;
    void SetUsePageParams(bool use) override;
    bool GetWordTextTypeFlag(size_t i) override;
    void SetLogTiming(bool log) override;
    void SetExtractMode(uint32_t mode) override;
    void ClipPageImage(const wchar_t* path, RECT* rect) override;
    void SavePageImages(uint32_t page, bool fromPages, uint32_t* colourType, double* scale,
                        const wchar_t* backgroundPath) override;
    void SetPageParam(float limit, const std::pair<float, float>* value, uint32_t page) override;
    void ClearPageParams() override;
    bool PreprocessImage(const ZQImage* image, const wchar_t* outPath) override;
    void GetPageImageSize(uint32_t* width, uint32_t* height) override;
    size_t GetCharCount(size_t i) override;
    RECT GetCharRect(size_t i, size_t j) override;
    const wchar_t* GetCharText(size_t i, size_t j) override;
    int GetWordParamB(size_t i) override;
    size_t GetGlyphCount(size_t i) override;
    uint32_t GetGlyphBaselineOffset(size_t i, size_t j) override;
    uint32_t GetGlyphPointCount(size_t i, size_t j) override;
    void GetGlyphPathPoint(size_t i, size_t j, int k, float* x, float* y, uint32_t* op) override;
    uint32_t GetWordRotation(size_t i) override;
    RECT GetPictureRect(bool fromPages, uint32_t page, size_t j) override;
    const wchar_t* GetPicturePath(bool fromPages, uint32_t page, size_t j) override;
    size_t GetPictureCount(bool fromPages, uint32_t page) override;
    void GetPageSize(uint32_t page, uint32_t* width, uint32_t* height) override;

private:
    // below, and manager.cpp
    /// The boundary of an operation that may change what the manager holds: Guarded, and refused while another
    /// operation runs. The host's callbacks may call the manager, but such a call would change or destroy what the
    /// running operation works on. The accessors, which change nothing, answer all the same.
    template <class Answer, class Work>
    Answer Exclusive(const wchar_t* operation, Answer failure, Work&& work) noexcept;
    template <class Work>
    bool Exclusive(const wchar_t* operation, Work&& work) noexcept;
    /// True, with a record of why, while another operation runs.
    bool Refuses(const wchar_t* operation) const noexcept;

    // accessors.cpp
    const WordInfo& WordAt(size_t i) const;

    // options.cpp
    void ConfigurePageProcessingParams(IPageProcessingParams* pPageProcessingParams);

    // recognition.cpp
    template <class Recognition>
    bool RecognizeOrDestroy(const wchar_t* operation, const ZQImage* image, Recognition recognition);
    void ForgetLastPage();
    bool OpenPageImage(const ZQImage& image);
    bool ProcessAndRead(bool withSeparators);
    void ReadCurrentPage(IPage* page, bool withSeparators);

    // batch.cpp
    bool RunBatch(int pageCount, bool withSeparators);
    std::optional<int> ReadBatchPage(IPage& frPage, size_t index, bool withSeparators);
    double BatchPageAngle(int page, double skewSlope) const;

    // page_export.cpp
    InterfacePtr<IImageDocument> CurrentPageImage() const;
    InterfacePtr<IImageDocument> StoredPageImage(const PageResult* page) const;

    // conversion.cpp
    bool OpenConversionSource(const uint32_t* pages, size_t pageCnt, const wchar_t* src, const wchar_t* pwd);
    void ConfigureConversion();

    /// The operation that runs; null while none does.
    const wchar_t* m_busy = nullptr;
    /// The folder of the last batch.
    std::wstring m_folder;
    /// The time of all timed batches.
    double m_totalSeconds = 0.0;
};

template <class Answer, class Work>
Answer FreMgr::Exclusive(const wchar_t* operation, Answer failure, Work&& work) noexcept
{
    if (Refuses(operation))
        return failure;
    m_busy = operation;
    const ScopeExit idle([this] { m_busy = nullptr; });
    return Guarded(failure, std::forward<Work>(work));
}

template <class Work>
bool FreMgr::Exclusive(const wchar_t* operation, Work&& work) noexcept
{
    return Exclusive(operation, false, [&] {
        work();
        return true;
    });
}

} // namespace own
