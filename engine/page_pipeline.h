#pragma once

#include "engine/objects/document_base.h"
#include "engine/reading/page_reading.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <future>

namespace engine {

/// Processes a few pages side by side, each on a thread of its own that hands its recognition to the recognisers'
/// threads, and hands them back in the order they came in. Destroying it cancels the work and waits for the threads.
class PagePipeline {
public:
    explicit PagePipeline(PageSettings settings) : m_settings(std::move(settings)) {}
    ~PagePipeline();

    bool IsEmpty() const { return m_jobs.empty(); }
    /// Taking no page while it is full bounds the memory, however many pages there are and however large they are.
    bool IsFull() const;

    /// The page's image must be loaded, and is the pipeline's alone until the page comes back.
    void Add(InterfacePtr<Page> page);

    /// Whether the oldest page got done within the time.
    bool WaitForOldest(std::chrono::milliseconds time) const;
    /// Waits for the oldest page, and throws what its processing threw.
    InterfacePtr<Page> TakeOldest();

    /// How far the reading of the oldest page is, and the same summed over all pages in the pipeline.
    int PercentOfOldest() const { return m_jobs.front()->progress.percent; }
    int SumOfPercents() const;

private:
    struct Job {
        InterfacePtr<Page> page;
        /// What its memory grows with.
        int64_t pixels = 0;
        ReadingProgress progress;
        /// Last, since its destructor waits for the thread that uses the others.
        std::future<LayoutRecord> layout;
    };

    const PageSettings m_settings;
    std::deque<std::unique_ptr<Job>> m_jobs;
    int64_t m_pixels = 0;
};

inline ImageDocument& ImageOf(const Page& page)
{
    return Own<ImageDocument>(page.image.Get());
}

} // namespace engine
