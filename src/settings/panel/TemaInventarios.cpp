/*
 * Keeps the numbered inventory lists, three switches and the digit counts of ingredient codes.
 * List names sit in m_listas, list n at position n - 1, and the rest in the base class's controls.
 * guardar wipes the stored lists and rebuilds them from m_listas, so a load must come first or the
 * names are lost. asignar is outside that cycle and writes straight to the ingredient.
 */
#include "settings/panel/TemaInventarios.h"

#include "foundation/base/NumeroTexto.h"
#include "settings/DAO_InventarioInsumo.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"

namespace
{

constexpr ClavePanel kCasillas[] = {
    {"chkRegistroCompletoInventario", "Registro Completo Inventario", Codificacion::UnoCero},
    {"chkManejoInventarioPresentaciones", "Manejo Inventario Sin Presentaciones", Codificacion::UnoCero},
    {"chkNoComandaInventarioNegativo", "No Comanda Inventario Negativo", Codificacion::UnoCero},
};

// The digit boxes with the number each shows while its stored text is no number.
const std::tuple<const char*, const char*, const char*> kDigitos[] = {
    {"txtDigitosGrupoInv", "Digitos Grupo Inv", "1"},
    {"txtDigitosSubGrupoInv", "Digitos SubGrupo Inv", "1"},
    {"txtDigitosCategoriaInv", "Digitos Categoria Inv", "1"},
    {"txtDigitosSubCategoriaInv", "Digitos SubCategoria Inv", "1"},
    {"txtDigitosCodigoInv", "Digitos Codigo Inv", "4"},
};

QString clave(int numero)
{
    return QStringLiteral("Inventario%1").arg(numero);
}

} // namespace

TemaInventarios::TemaInventarios()
{
    reiniciar();
}

void TemaInventarios::reiniciar()
{
    declarar(kCasillas);
    for (const auto& [control, clave, defecto] : kDigitos)
        escribir(QString::fromLatin1(control), QString::fromLatin1(defecto));
    // All the positions exist from the start, so cargar and setLista can write by index.
    m_listas = QStringList(kListas, QString());
}

void TemaInventarios::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    // Each name shows in the row of its own number, so that it is saved under it again and every
    // ingredient keeps pointing to its list.
    for (int n = 1; n <= kListas; ++n)
        m_listas[n - 1] = lectura.texto(clave(n));
    cargarClaves(lectura, kCasillas);
    for (const auto& [control, claveDigitos, defecto] : kDigitos) {
        const QString t = lectura.texto(QString::fromLatin1(claveDigitos));
        // A numeric text is shown just as stored; an empty or unreadable one gives the default,
        // such as 4 for "Digitos Codigo Inv".
        escribir(QString::fromLatin1(control), NumeroTexto::esNumero(t) ? t : QString::fromLatin1(defecto));
    }
}

void TemaInventarios::guardar(DAO_XX0100& dao)
{
    // Must run before the loop: names emptied in the panel are skipped there, and only this call
    // removes them from the table.
    dao.LimpiarTipoInventarios();
    for (int n = 1; n <= kListas; ++n)
        if (!lista(n).isEmpty())
            dao.setVariable(clave(n), lista(n).toUpper());
    guardarClaves(dao, kCasillas);
    for (const auto& [control, claveDigitos, defecto] : kDigitos)
        dao.setVariable(QString::fromLatin1(claveDigitos), texto(QString::fromLatin1(control)));
}

void TemaInventarios::setLista(int numero, const QString& nombre)
{
    if (numero >= 1 && numero <= kListas)
        m_listas[numero - 1] = nombre;
}

// With only lists 1 and 3 named, the entries carry numbers 1, 3 and 0. Take the number from the
// pair, not from the position, since gaps are not closed up.
QList<std::pair<QString, int>> TemaInventarios::opcionesInventario() const
{
    QList<std::pair<QString, int>> r;
    for (int n = 1; n <= kListas; ++n)
        if (!lista(n).isEmpty())
            r << std::pair{lista(n), n};
    if (r.isEmpty())
        r << std::pair{QString(), 0};
    r << std::pair{QStringLiteral("Ninguno"), 0};
    return r;
}

bool TemaInventarios::asignar(const QString& codigo, int numeroLista)
{
    return DAO_InventarioInsumo().asignarInventario(codigo, numeroLista);
}

QStringList TemaInventarios::estado() const
{
    // Names are compared as typed, because upper case is applied only on saving.
    return ModeloTema::estado() + m_listas;
}
