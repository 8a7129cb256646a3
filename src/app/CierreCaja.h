#pragma once

// Binds the close buttons of the cash register screen to the day close. Run once at start-up.
namespace CierreCaja
{
void vincular();
} // namespace CierreCaja
