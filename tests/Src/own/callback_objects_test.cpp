/*
 * Tests the two COM objects that the library hands to the engine, an event sink and a source of
 * image dumps. A shared helper checks the QueryInterface rules for both, and the second test walks
 * a folder through each outcome of the image source.
 */
#include "Src/own/document_events.h"
#include "Src/own/image_source.h"
#include "platform/paths.h"
#include "tests/support/exception_log.h"

#include <gtest/gtest.h>

namespace own {
namespace {

void ExpectAnswersOnlyTo(IUnknown& object, REFIID own, REFIID other)
{
    for (const IID& iid : {own, IID_IUnknown}) {
        // A fresh pointer in each round, which gives back the reference that QueryInterface added.
        InterfacePtr<IUnknown> found;
        EXPECT_EQ(object.QueryInterface(iid, reinterpret_cast<void**>(&found)), S_OK);
        EXPECT_EQ(found.Get(), &object);
    }
    // Starts non-null, so that the check below proves the refusal cleared it.
    void* found = &object;
    EXPECT_EQ(object.QueryInterface(other, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
}

TEST(CallbackObjects, AnswerOnlyToTheirOwnInterfaces)
{
    CDocEventsCbk sink(nullptr, nullptr);
    ExpectAnswersOnlyTo(sink, IID_IFRDocumentEvents, IID_IImageSource);
    // The two classes answer a null output pointer differently: E_INVALIDARG here, E_POINTER from
    // the image source.
    EXPECT_EQ(sink.QueryInterface(IID_IUnknown, nullptr), E_INVALIDARG);

    const InterfacePtr<IImageSource> source = new CImageSource(L"", true);
    ExpectAnswersOnlyTo(*source, IID_IImageSource, IID_IFRDocumentEvents);
    EXPECT_EQ(source->QueryInterface(IID_IUnknown, nullptr), E_POINTER);
}

TEST(CallbackObjects, TheImageSourceTellsRefusedUnopenedAndExhaustedApart)
{
    const test::ExceptionLog log;
    const test::TempFolder folder;
    test::WriteFile(folder / "1.txt", "damaged");
    std::filesystem::create_directory(folder / "2.txt");
    const InterfacePtr<IImageSource> source = new CImageSource(platform::WidePath(folder / ""), true);

    // The image is null every time, so only the result and the flag tell the cases apart: the
    // damaged 1.txt gives S_FALSE, the directory 2.txt gives S_OK with the folder not yet
    // exhausted, and the end gives S_OK with the flag set, however often it is asked.
    for (const auto& [result, exhausted] : {std::pair(S_FALSE, false), {S_OK, false}, {S_OK, true}, {S_OK, true}}) {
        IImageDocument* image = nullptr;
        EXPECT_EQ(source->OpenNextImageDump(&image), result);
        EXPECT_EQ(image, nullptr);
        EXPECT_EQ(ReadFlag(source, &IImageSource::IsFolderExhausted), exhausted);
    }
}

} // namespace
} // namespace own
