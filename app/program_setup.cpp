/*
 * Sets up the application. The JPEG picture kind is registered before the toolkit starts and
 * before main makes the window. The icon loads from the same PNG list that the window design uses.
 */
#include "app/program_setup.h"

#include "app/program_icon.h"
#include "app/version_info.h"
#include "platform/picture_loader.h"
#include "platform/ui/application.h"

namespace quorrin {

void SetUpProgram() {
  RegisterJpegKind(ProgramPictureLoader());
  Application->Initialize();
  Application->SetTitle("Quorrin");
  Application->SetVersionInfo(kVersionInfo);
  Application->SetDesktopFileName("quorrin");
  Application->Icon()->LoadFromEmbeddedFiles(ProgramIconFiles());
}

}  // namespace quorrin
