#include "ui/Form1.h"

// The command bodies; filled in with the file formats.
namespace ui {

void Form1::ImportRoundPage() {}
void Form1::LoadWorkFile() {}
void Form1::SaveWorkFile() {}
void Form1::SearchSolutions() {}
void Form1::AddSolution() {}

} // namespace ui
