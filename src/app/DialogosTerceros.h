#pragma once

// Binds the party dialogs (the credit entity, the assign-customer and the invoice customer dialogs)
// to the screens of other subsystems that open them: the goods-document dialog's party and patient
// pickers and the invoice history's customer.
namespace DialogosTerceros
{
void vincular();
}
