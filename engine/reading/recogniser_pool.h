#pragma once

// All recognition of the process runs on one set of threads of our own, one for each core that the process may use, so
// that single pages and the pages of a batch share the cores. Loading a recogniser takes longer than reading a few
// lines, so the threads keep theirs for the next task; there are never more recognisers than threads.

#include "engine/reading/recogniser.h"

#include <functional>

namespace engine {

/// Work for one recogniser, which it may use only while it runs. An empty task has a recogniser loaded, where there
/// is room for one more, so that the tasks that follow find it ready.
using RecognitionTask = std::function<void(Recogniser&)>;

/// Runs the tasks side by side, each on a recogniser loaded with these languages, and returns once none of them runs
/// any more; then throws the first failure, if there was one. A task that has not started when the progress is
/// cancelled fails without running. Meanwhile `progress.percent` rises from its value at the call to
/// `percentOnceDone`, as the tasks end. Any thread but those of the pool may call it.
void RunOnRecognisers(const Languages& languages, std::vector<RecognitionTask> tasks, ReadingProgress& progress,
                      int percentOnceDone);

/// How many tasks run side by side at most.
size_t RecogniserThreads();

/// Waits for the tasks that run, has the threads end and frees the recognisers; the next task starts them again. For
/// the engine's deinitialisation, not for a static destructor: it waits for threads.
void StopRecognisers() noexcept;

} // namespace engine
