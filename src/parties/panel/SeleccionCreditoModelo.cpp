/*
 * Keeps the party a sale is charged to and the answers of its dialog: elegir reads a party and
 * fills the boxes, aceptar stores the results, and reiniciar clears the party and the name for the
 * next opening.
 */
#include "parties/panel/SeleccionCreditoModelo.h"

void SeleccionCreditoModelo::reiniciar()
{
    idTercero = 0;
    NombreCliente.clear();
    tercero = DatosTercero();
}

bool SeleccionCreditoModelo::elegir(int id, bool porDocumento, Cajas* cajas)
{
    tercero = m_dao.getTercero(id);
    // A party without a name is refused before the boxes or idTercero change.
    if (tercero.nombre.isEmpty())
        return false;
    const QString cola = porDocumento ? QStringLiteral("  ") : QString();
    cajas->documento = tercero.IdDocumento + cola;
    cajas->nombre = tercero.nombre + cola;
    cajas->telefono = tercero.Telefono1;
    cajas->direccion = tercero.Direccion;
    idTercero = tercero.idTercero;
    return true;
}

void SeleccionCreditoModelo::aceptar(const QString& nombre, const QDate& fecha, const QString& medio)
{
    NombreCliente = nombre;
    fechaPago = textoFecha(fecha);
    especie = medio;
}

QString SeleccionCreditoModelo::textoFecha(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}
