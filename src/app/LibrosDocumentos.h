#pragma once

// Binds the screens' requests for letter-size workbooks to their writers: the goods-document
// dialog's remission and reception, and the supplier payables screen's purchase invoice. A document
// that cannot be written is told to the user. Run once at start-up.
namespace LibrosDocumentos
{
void vincular();
} // namespace LibrosDocumentos
