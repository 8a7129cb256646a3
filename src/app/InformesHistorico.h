#pragma once

// Binds the screens' requests for reports of closed days (the sales summary's closing report, the
// invoice history's relation printout) to the roll reports. A read or printer failure is told to
// the user; nothing is left half printed. Run once at start-up.
namespace InformesHistorico
{
void vincular();
} // namespace InformesHistorico
