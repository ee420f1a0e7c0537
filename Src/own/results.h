#pragma once

#include "image_interface/ocr_image.h"
#include "platform/rect.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace own {

inline constexpr RECT kUnsetRect = {-1, -1, -1, -1};
/// The docIndex of a page that no batch read.
inline constexpr int32_t kNoBatchPage = -1;

struct CharInfo {
    std::wstring text;
    RECT rect = {};
};

struct GlyphPoint {
    framework::core::ocr::PathOperator op;
    float x;
    float y;
};

struct GlyphInfo {
    uint32_t pointCount = 0;
    std::vector<GlyphPoint> points;
    int32_t baselineOffset = 0;
};

/// A word or a separator. The accessors of IFreMgr give the meanings.
struct WordInfo {
    std::wstring text;
    std::wstring fontName;
    uint32_t paramA = 0;
    float auxSize = 0.0f;
    float fontSize = 0.0f;
    RECT rect = kUnsetRect;
    uint32_t charset = 0;
    bool uncertain = false;
    uint8_t flags = 0;
    uint32_t language = 0;
    /// Its brackets have been mirrored.
    bool mirrored = false;
    uint32_t color = 0;
    bool isSeparator = false;
    int32_t thickness = 0;
    /// Of a block of stacked text, whose characters stand below each other and are words of their own.
    bool textTypeFlag = false;
    std::vector<CharInfo> chars;
    std::vector<GlyphInfo> glyphs;
    int32_t paramB = 1;
    uint32_t rotation = 0;
};

enum class PictureKind : uint32_t { Picture = 0, Code = 1, Drawing = 2 };

struct PictureInfo {
    PictureKind kind = PictureKind::Picture;
    RECT rect = kUnsetRect;
    /// Empty until the picture has been saved.
    std::wstring path = {};
};

struct PageResult {
    double angle = 0.0;
    std::vector<WordInfo> words;
    std::vector<PictureInfo> pictures;
    uint32_t height = 0;
    uint32_t width = 0;
    /// The place in the engine document of the batch page that this was read from.
    int32_t docIndex = kNoBatchPage;
};

/// What has been read.
struct Results {
    /// Null when no batch stored it.
    PageResult* FindStoredPage(uint32_t page)
    {
        const auto found = m_pages.find(static_cast<int32_t>(page));
        return found == m_pages.end() ? nullptr : &found->second;
    }

    PageResult* FindPage(bool fromPages, uint32_t page) { return fromPages ? FindStoredPage(page) : &m_current; }

    RECT PageImageRect() const
    {
        return {0, 0, static_cast<int32_t>(m_pageImageWidth), static_cast<int32_t>(m_pageImageHeight)};
    }

    PageResult m_current;
    std::map<int32_t, PageResult> m_pages;
    bool m_rotated = false;
    uint32_t m_pageImageWidth = 0;
    uint32_t m_pageImageHeight = 0;
    /// The number of the batch page that was read last.
    uint32_t m_lastPage = 0;
};

} // namespace own
