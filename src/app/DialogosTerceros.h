#pragma once

// Binds the party dialogs to the screens of other subsystems that open them: the credit entity
// dialog to the goods-document dialog's party picker.
namespace DialogosTerceros
{
void vincular();
}
