/*
 * Turns one of nine place names, or two plain shares, into the shares of an alignment.
 */
#include "engine/ui/alignment.h"

#include "engine/assets/reader.h"

namespace engine {

void Alignment::Read(const Data& data) {
  constexpr std::string_view Names[] = {"bottomLeft", "bottom",  "bottomRight", "left",    "center",
                                        "right",      "topLeft", "top",         "topRight"};
  if (!data.IsText()) return data.ReadInto(share);
  const std::size_t place = ReadChoice(data, Names);
  // Names run in rows of three from the bottom: "right" is place 5, so column 2, row 1 and shares
  // (1, 0.5).
  share = Vec2(place % 3, place / 3) / 2.0f;
}

}  // namespace engine
