#pragma once

#include "image_kit/analysis/components.h"

// Bare rows are those that were labelled, or others of their size. With a null argument nothing happens.

namespace kit {

/// Clears the component's pixels and marks it as removed; its measures stay.
void Component_Erase(ComponentRecord* record, uint8_t** rows);

/// Clears the component's pixels and takes it off the list, which moves the records. Ignores an index out of range.
void Components_Remove(ComponentList* list, int index, uint8_t** rows);

/// Gives the components that are not removed their places in the image turned upside down.
void Components_Flip180(ComponentList* list, int width, int height);

/// Clears, in an image of one byte a pixel, the box of a component that was found in a copy reduced by `k`. With a
/// `mode` other than 0 it does so only if no other ink is near. Ignores other images and a factor below 1.
void Component_EraseScaled(const ComponentRecord* record, RasterImage* image, int k, int mode);

/// Draws the component with its left edge on column 1 and `dy` rows higher; what would leave the rows lands on their
/// edge. Answers 1.
int Component_PlotShifted(uint8_t** rows, int height, int width, const ComponentRecord* record, int dy);

} // namespace kit
