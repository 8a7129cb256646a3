/*
 * Appends one row per call to the PrePago table, stamped with the system date and the current
 * user's name; it opens no transaction of its own.
 */
#include "parties/cuentas/DAO_PrePago.h"

#include "foundation/db/clsConnAdmin.h"
#include "parties/AccesoFilas.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

void DAO_PrePago::setPrePago(const QString& enlace, double valor, const QString& tipo, const QString& especie)
{
    // The amount passes through AccesoFilas::centavos before it is stored, the same treatment
    // DAO_Reservas gives the deposits it writes.
    AccesoFilas::insertar(QStringLiteral("PrePago"), {{QStringLiteral("tipo"), tipo},
                                                      {QStringLiteral("enlace"), enlace},
                                                      {QStringLiteral("Fecha"), FechaSistema},
                                                      {QStringLiteral("valor"), AccesoFilas::centavos(valor)},
                                                      {QStringLiteral("Usuario"), UsuarioActual.nombre()},
                                                      {QStringLiteral("especie"), especie}});
}
