#pragma once

#include <QStringList>

class clsUsuario;

// The command column of the order-taking screen: which captions a user sees, in which order.
namespace MenuPedido
{
// The captions for the view of `modo` (3 puts "Remision" first), by the user's rights; every user
// gets "Facturas", "Remisiones", "Reiniciar" and "Salir" at the end.
QStringList captions(int modo, const clsUsuario& usuario);
// More captions than this lay the pictures beside the text instead of above it.
constexpr int kMaximoImagenArriba = 11;
} // namespace MenuPedido
