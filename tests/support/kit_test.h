#pragma once

#include "image_kit/base/error_slot.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>

namespace test {

/// For tests that make the image kit write files, run out of memory or report errors: they start in an empty current
/// folder with an empty error slot, and leave nothing behind.
class KitTest : public testing::Test {
protected:
    KitTest() { kit::Error_Reset(); }
    ~KitTest() override { kit::Error_Reset(); }

    static int ErrorCode() { return kit::Error_GetText(nullptr, 0, nullptr, 0); }

    static std::string ErrorText()
    {
        char text[256];
        kit::Error_GetText(nullptr, 0, text, sizeof text);
        return text;
    }

private:
    TempWorkingFolder m_folder;
};

} // namespace test
