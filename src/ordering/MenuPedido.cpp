/*
 * Assembles the caption list by testing the user's rights one after another. The order of the
 * tests is the order of the captions, so moving a block moves its entries on the screen.
 */
#include "ordering/MenuPedido.h"

#include "ordering/ModoPedido.h"
#include "users/clsUsuario.h"

QStringList MenuPedido::captions(int modo, const clsUsuario& u)
{
    QStringList r;
    if (modo == ModoMostrador)
        r << QStringLiteral("Remision");
    if (u.FuncionActiva(QStringLiteral("Cerrar Cuentas")))
        r << QStringLiteral("Pagar");
    // Either of the two rights is enough to show the entry.
    if (u.FuncionActiva(QStringLiteral("Eliminar Comandas Despachadas")) ||
        u.FuncionActiva(QStringLiteral("Eliminar Comandas No Despachadas")))
        r << QStringLiteral("Corregir");
    if (u.FuncionActiva(QStringLiteral("Registrar Descuento")))
        r << QStringLiteral("Descuento");
    // "Pendientes" comes with the order-taking right, so the kitchen right adds it only when that
    // one is absent; a user holding both sees it once.
    if (u.EntidadActiva(QStringLiteral("Comandas")))
        r << QStringLiteral("Grabar") << QStringLiteral("Imprimir Cuenta") << QStringLiteral("Mostrador")
          << QStringLiteral("A la Mesa") << QStringLiteral("Pendientes");
    else if (u.EntidadActiva(QStringLiteral("Cocina")))
        r << QStringLiteral("Pendientes");
    if (u.EntidadActiva(QStringLiteral("Domicilios")))
        r << QStringLiteral("Domicilios");
    if (u.FuncionActiva(QStringLiteral("Trasladar Productos Comandas")))
        r << QStringLiteral("Trasladar toda la mesa") << QStringLiteral("Trasladar productos");
    r << QStringLiteral("Facturas") << QStringLiteral("Remisiones") << QStringLiteral("Reiniciar")
      << QStringLiteral("Salir");
    return r;
}
