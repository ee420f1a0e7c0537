#pragma once

// Loading a recogniser takes longer than reading a few lines, so idle ones are kept for the next page.

#include "engine/reading/recogniser.h"

namespace engine {

struct ReturnToPool {
    void operator()(Recogniser* recogniser) const noexcept;
};

using BorrowedRecogniser = std::unique_ptr<Recogniser, ReturnToPool>;

/// An idle recogniser for these languages, or a new one. Any thread may call it.
BorrowedRecogniser BorrowRecogniser(const Languages& languages);

/// May be called at any time, even after the static objects have been destroyed.
void FreeIdleRecognisers() noexcept;

} // namespace engine
