// The two hands and the hub disc laid over their bases. They are drawn in
// two passes around the answer brackets: outline and minute hand first, then
// the white fill of the hour hand and the hub disc on top.
#ifndef QUORRIN_WORKSHEET_HANDS_H_
#define QUORRIN_WORKSHEET_HANDS_H_

#include "platform/canvas.h"
#include "worksheet/problem_time.h"
#include "worksheet/sheet_geometry.h"

namespace quorrin {

// Each hand is black unless given a colour. A coloured hand sets the pen's
// colour before it draws and black again after it, and is otherwise drawn
// with the same calls and points as a black one, so that it keeps its
// shape where a grey printer loses the colour.

// The hour hand's two long sides, pen 6.
void DrawHourHandOutline(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                         Color colour = Color::kBlack);

// A fan of thick strokes from the hub to a point, pen 6 + 2 (r div 180).
void DrawMinuteHand(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                    Color colour = Color::kBlack);

// The hour hand filled white over whatever lies inside it, then a white band
// over the middle of its base. Leaves the pen black and 6 wide and the brush
// solid white. A coloured hour hand is filled with its colour and outlined
// in it; the brush is then set back to white for the hub disc.
void FillHourHand(Canvas& canvas, const SheetGeometry& g, Point centre, ProblemTime time,
                  Color colour = Color::kBlack);

// A white twelve-sided disc with a black border over the hub.
void DrawHubDisc(Canvas& canvas, const SheetGeometry& g, Point centre);

}  // namespace quorrin

#endif  // QUORRIN_WORKSHEET_HANDS_H_
