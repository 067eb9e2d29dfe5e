#pragma once

// How often the program's windows have been painted, for the benchmarks that
// time a click to the repainted window. The backend counts every paint of a
// control, the window's own included, from the first call on.
int Paints();
