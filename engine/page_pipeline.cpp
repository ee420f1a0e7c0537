#include "engine/page_pipeline.h"

#include "platform/process_functions.h"

#include <algorithm>

namespace engine {

PagePipeline::~PagePipeline()
{
    for (const auto& job : m_jobs)
        job->progress.isCancelled = true;
}

bool PagePipeline::IsFull() const
{
    // The pages share the recognisers' threads, and a page keeps one of them busy only while its layout is analysed,
    // which is about a sixth of its work; so a few pages at a time keep all threads at work. An A4 colour page of
    // 300 dpi has some 9 million pixels and takes some 50 MB with its lines, and its analysis as much again: the
    // pixels that may be in flight hold more than enough of those, but a page some times larger waits for the one
    // before it, whose peak would otherwise add to its own.
    constexpr unsigned kPagesPerAnalysis = 3;
    constexpr unsigned kMostPages = 6;
    constexpr int64_t kMostPixels = 64'000'000;
    static const unsigned mostPages = std::clamp(platform::UsableCores() / kPagesPerAnalysis + 1, 2U, kMostPages);
    return m_jobs.size() >= mostPages || m_pixels >= kMostPixels;
}

void PagePipeline::Add(InterfacePtr<Page> page)
{
    auto job = std::make_unique<Job>();
    job->page = std::move(page);
    job->pixels = ImageOf(*job->page).Area();
    job->layout = std::async(std::launch::async, ProcessPage, std::ref(ImageOf(*job->page)), std::cref(m_settings),
                             std::ref(job->progress));
    m_jobs.push_back(std::move(job));
    m_pixels += m_jobs.back()->pixels;
}

bool PagePipeline::WaitForOldest(std::chrono::milliseconds time) const
{
    return m_jobs.front()->layout.wait_for(time) == std::future_status::ready;
}

InterfacePtr<Page> PagePipeline::TakeOldest()
{
    const std::unique_ptr<Job> job = std::move(m_jobs.front());
    m_jobs.pop_front();
    m_pixels -= job->pixels;
    job->page->layout = std::make_shared<LayoutRecord>(job->layout.get());
    return job->page;
}

int PagePipeline::SumOfPercents() const
{
    int sum = 0;
    for (const auto& job : m_jobs)
        sum += job->progress.percent;
    return sum;
}

} // namespace engine
