/*
 * Hands out the pages of an image source one by one while a PagePipeline holds the ones after
 * them. Start must come first. Each GetNextProcessedPage then tops up the pipeline from the source
 * and takes out its oldest page, so pages come back in the order of the source.
 */
#include "engine/batch_processor.h"

#include "engine/page_pipeline.h"
#include "platform/thread_ending.h"

#include <optional>

namespace engine {
namespace {

class BatchProcessor final : public ComObject<IBatchProcessor> {
public:
    HRESULT Start(IImageSource* source, IUnknown*, IPrepareImageMode*, IPageProcessingParams* params,
                  IUnknown*) override
    {
        return Call([&] {
            m_source = &Required(source);
            m_sourceFailure = nullptr;
            m_pipeline.emplace(SettingsOf(params));
        });
    }

    HRESULT GetNextProcessedPage(IPage** page) override
    {
        return Answer(page, [&] {
            if (!m_pipeline)
                throw ComError{E_UNEXPECTED, L"The batch has not been started."};
            Fill(*m_pipeline);
            if (!m_pipeline->IsEmpty())
                return m_pipeline->TakeOldest();
            // Reached only when every page read before the failure has been handed out. The
            // failure is kept, so further calls report it again until the next Start.
            if (m_sourceFailure)
                std::rethrow_exception(m_sourceFailure);
            // A null page without an error marks the end of the batch.
            return InterfacePtr<Page>();
        });
    }

private:
    void Fill(PagePipeline& pipeline)
    {
        try {
            while (m_source && !pipeline.IsFull()) {
                if (const InterfacePtr<IImageDocument> image = NextImage(*m_source))
                    pipeline.Add(Make<Page>(image));
                else
                    m_source.Reset();
            }
        } catch (...) {
            // The exception that ends a thread must travel on and not be stored as a failure of
            // the source.
            if (platform::ThreadIsEnding())
                throw;
            // Looking ahead must not cost the pages that came before the failure.
            m_sourceFailure = std::current_exception();
            m_source.Reset();
        }
    }

    /// Null once it has nothing more to give.
    InterfacePtr<IImageSource> m_source;
    std::exception_ptr m_sourceFailure;
    std::optional<PagePipeline> m_pipeline;
};

} // namespace

InterfacePtr<IBatchProcessor> MakeBatchProcessor()
{
    return Make<BatchProcessor>();
}

} // namespace engine
