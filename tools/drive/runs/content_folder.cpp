/*
 * The folder is fixed at build time by the macro `ZUBO_CONTENT_FOLDER`.
 */
#include "drive/runs/content_folder.h"

namespace zubo::drive {

std::filesystem::path ContentFolder() { return ZUBO_CONTENT_FOLDER; }

}  // namespace zubo::drive
