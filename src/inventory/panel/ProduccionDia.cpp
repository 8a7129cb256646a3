/*
 * Saves the day's production typed into a grid and reads back the entries still open. Saving takes
 * two passes: the rows with a code are checked and turned into ingredients with a numeric
 * quantity, and only then are they written, inside one transaction. A refusal or a failure comes
 * back as a message, with `hecho` left false.
 */
#include "inventory/panel/ProduccionDia.h"

#include "foundation/base/NumeroTexto.h"
#include "foundation/db/DatabaseError.h"
#include "foundation/db/clsConnAdmin.h"
#include "inventory/BaseInventario.h"
#include "inventory/DAO_Inventar.h"
#include "inventory/DAO_Produccion.h"

namespace ProduccionDia
{

Resultado guardar(const QList<Fila>& filas)
{
    Resultado r;
    QList<std::pair<RegistroInsumo, double>> entradas;
    for (const Fila& f : filas) {
        // The trim is only for the test: a code of blanks skips the row, while any other code is
        // kept as typed.
        if (f.codigo.trimmed().isEmpty())
            continue;
        // A row may be left at 0 produced; nothing is produced in negative.
        NumeroTexto::ReglaValor regla;
        regla.admiteCero = true;
        const NumeroTexto::ValorTecleado leida = NumeroTexto::leerValor(f.cantidad, regla);
        if (!leida.valido) {
            r.mensaje = f.cantidad.trimmed().isEmpty()
                            ? QStringLiteral("Escriba la cantidad producida de ") + f.nombre
                            : QStringLiteral("Cantidad producida de %1: %2").arg(f.nombre, leida.mensaje);
            return r;
        }
        const double cantidad = leida.valor;
        RegistroInsumo insumo;
        insumo.codigo = f.codigo;
        insumo.nombre = f.nombre;
        insumo.medida = f.medida;
        insumo.Costo = f.costo;
        entradas.append({insumo, cantidad});
    }
    // Declared outside the `try` so that the catch can name the row being written; it stays empty
    // when the failure comes before the first row.
    QString actual;
    try {
        BaseInventario::bd().enTransaccion([&] {
            DAO_Inventar inventario;
            for (const auto& [insumo, cantidad] : entradas) {
                actual = insumo.nombre;
                // A refused entry has to leave as an exception, so that the transaction is undone
                // and the catch below answers.
                if (!inventario.RegistrarProduccion(insumo, cantidad))
                    throw DatabaseError(0, QStringLiteral("No se registró la producción"));
            }
        });
    } catch (const DatabaseError& e) {
        // Nothing of the save stays written, so saving again never doubles an entry.
        r.mensaje = QStringLiteral("\n\r") + actual + QStringLiteral("\n") + e.text();
        return r;
    }
    r.hecho = true;
    r.mensaje = QStringLiteral("Registro completo");
    return r;
}

QList<Fila> abiertas()
{
    QList<Fila> filas;
    DAO_Inventar inventario;
    for (const RegistroProduccion& p : DAO_Produccion().getProduccionAbierta()) {
        Fila f;
        f.cantidad = NumeroTexto::escribirSimple(p.Cantidad);
        // An entry without an item gives a row with its quantity alone.
        if (!p.IdProducto.isEmpty()) {
            const RegistroInsumo i = inventario.getInsumo(p.IdProducto, false);
            f.codigo = i.codigo;
            f.nombre = i.nombre;
            f.medida = i.medida;
        }
        filas << f;
    }
    return filas;
}

} // namespace ProduccionDia
