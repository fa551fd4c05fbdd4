// What the program sets up before its window is made. The tests set
// themselves up the same way.
#ifndef QUORRIN_APP_PROGRAM_SETUP_H_
#define QUORRIN_APP_PROGRAM_SETUP_H_

namespace quorrin {

// Registers the JPEG picture kind (the window's stored pictures include a
// JPEG), starts the toolkit, and gives the application its title
// "Quorrin", version, desktop entry and icon.
void SetUpProgram();

}  // namespace quorrin

#endif  // QUORRIN_APP_PROGRAM_SETUP_H_
