#pragma once
// Host commands that build a floor to work on: walls, an axis grid, beams with
// spans, rafts and footings, slabs with a top plane, columns, insulation, and a
// listing of the drawing (group "TARVEL_MODEL"; see the README, "Model
// commands"). They ask through the ordinary input functions, so a script
// answers them line by line; a cancelled answer ends a command without a
// change, and what a command makes is added only once every answer is in.
void RegisterModelHostCommands();
void UnregisterModelHostCommands();
