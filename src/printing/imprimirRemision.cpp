// The remission document: an account delivered on account of a party (a patient), signed for by a
// doctor, printed when the order store registers it.
#include "printing/imprimir.h"

#include "foundation/base/Utilidades.h"
#include "orders/DAO_Comandas.h"
#include "printing/ObjetoImpresora.h"
#include "settings/VariablesGlobales.h"

#include <cmath>

// Loads the account before touching the printer settings, so a table with nothing to remit returns
// without changing printer or font.
void imprimir::FacturaRemision(const QString& idMesa)
{
    if (!ImpresoraDisponible())
        return;
    // getCuentaRemision returns the account through its last argument. The number goes in as 0,
    // and the same variable is printed afterwards as the remission number.
    qint64 numero = 0;
    QString mesa = idMesa;
    DatosCuenta cuenta;
    DAO_Comandas().getCuentaRemision(numero, mesa, cuenta);
    // Amounts within half a cent of zero count as nothing to deliver: 0.004 stops here and 0.01
    // prints. Because of fabs, a negative subtotal is printed too.
    if (std::fabs(cuenta.SubTotal) < 0.005)
        return;

    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    Encabezado(false);
    imprimeLineas(QStringLiteral("Remision"), 35, 2, 0);
    // The parentheses around the conditional are needed: + binds tighter than ?:, so without them
    // the whole concatenation would become the condition.
    objeto.linea(QStringLiteral("Fecha ") + FechaImpresa() +
                 (HoraFactura ? QStringLiteral(" Hora ") + Utilidades::Ahora() : QString()));
    objeto.texto(QStringLiteral("Remision # "));
    objeto.numero(static_cast<double>(numero));
    objeto.finLinea();
    LineasCuenta(cuenta.Lineas, false);
    LineaValor(QStringLiteral("TOTAL"), cuenta.SubTotal);

    // On this document the patient is the account's Recomendador and the doctor is its Cliente.
    // The four settings below choose only which patient details appear. The doctor's name and
    // document need no setting, but they sit inside this test, so an account without a patient
    // prints no doctor either.
    const DatosTercero& paciente = cuenta.Recomendador;
    if (paciente.idTercero > 0) {
        objeto.linea(Regla(QLatin1Char('='), 35));
        if (DatoFacturaClienteNombre)
            objeto.linea(QStringLiteral("Nombre: ") + paciente.nombre.toUpper());
        if (DatoFacturaClienteDireccion)
            objeto.linea(QStringLiteral("Dirección: ") + paciente.Direccion.toUpper());
        if (DatoFacturaClienteTelefono)
            objeto.linea(QStringLiteral("Telefono: ") + paciente.Telefono1.toUpper());
        if (DatoFacturaClienteCedula)
            objeto.linea(QStringLiteral("Documento: ") + paciente.IdDocumento.toUpper());
        objeto.linea(QStringLiteral(" "));
        objeto.linea(QStringLiteral("DOCTOR: "));
        objeto.linea(QStringLiteral("Nombre: ") + cuenta.Cliente.nombre.toUpper());
        objeto.linea(QStringLiteral("Documento: ") + cuenta.Cliente.IdDocumento.toUpper());
    }
    InfoBrivanta();
    for (int i = 0; i < 7; ++i)
        objeto.linea(QStringLiteral(" "));
    TerminarDocumento();
}
