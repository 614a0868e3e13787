// The generator's parts: each writes its files under the output folder.
#pragma once

#include <QString>

namespace qf::gen {

void MakeSkillIcons();    // Pic/Skills/ZD/<id>.png, 0–39
void MakeStatusIcons();   // Pic/Skills/ZD/<key>.png for the status keys that are no skill id
void MakePassiveIcons();  // Pic/Skills/BD/<id>.png, 0–39
void MakeOverlays();      // CD.png, Silence.png, Select.png
void MakeBars();          // Health.png, Mana.png
void MakeHudFrame();      // State.png
void MakeBackgrounds();   // the four battle backgrounds
void MakeHelpPicture();   // Black.jpg
// The start window's picture and plaques, named in `folder` as their resources are.
void MakeStartPictures(const QString& folder);

void MakeEffects();  // every WAV
// Renders both music pieces to WAV and encodes them with lame; waits for the encoder.
void MakeMusic(const QString& lame);

}  // namespace qf::gen
