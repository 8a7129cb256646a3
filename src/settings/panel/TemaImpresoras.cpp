/*
 * Edits the printer choices, two document counters and a pair of printers for each preparation
 * area. The single choices and counters live in the base class's controls, while the areas are
 * held in m_areas, where elegirImpresora changes them in memory until guardar writes them. guardar
 * stores the counters without checking them, so validar has to pass first. reiniciarLista works
 * apart from that cycle: it changes the table at once and reads the areas again.
 */
#include "settings/panel/TemaImpresoras.h"

#include "inventory/DAO_MovInv.h"
#include "settings/DAO_XX0100.h"
#include "settings/LecturaConfiguracion.h"
#include "settings/ListaImpresoras.h"

#include <QRegularExpression>

namespace
{

constexpr ClavePanel kClaves[] = {
    {"ComboImprFact", "Imprimir Factura En", Codificacion::Texto},
    {"cboMarcaImpresora", "Marca Impresora", Codificacion::Texto, "Bixolon"},
    {"CmbImprRemision", "Imprimir Remision En", Codificacion::Texto},
    {"chkImprimirCopiaRespaldo", "Imprimir Copia Comanda Respaldo", Codificacion::UnoCero},
};

struct Contador {
    const char* control;
    const char* clave;
    const char* etiqueta;
};
constexpr Contador kContadores[] = {
    {"txtNumeroRemision", "Numero de Remision", "Numero de Remision"},
    {"txtNumeroRecibo", "Numero de Recibo Productos y/o Insumos", "Numero de Recibo"},
};

const QString kPrefijo = QStringLiteral("IMPRIME ");

// Accepts 1 to 18 digits, so the number fits a signed 64-bit integer, whose largest value has 19.
// Outer blanks are allowed because guardar trims them too; an empty text, a sign or a decimal
// point is refused.
bool enteroNoNegativo(const QString& texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    return digitos.match(texto.trimmed()).hasMatch();
}

} // namespace

TemaImpresoras::TemaImpresoras()
{
    reiniciar();
}

void TemaImpresoras::reiniciar()
{
    declarar(kClaves);
    escribir(QStringLiteral("cboMarcaImpresora"), QStringLiteral("Bixolon"));
    for (const Contador& c : kContadores)
        escribir(QString::fromLatin1(c.control), QStringLiteral("0"));
    m_areas.clear();
}

// The two fixed entries come first, so the list is usable on a station with no printer installed.
QStringList TemaImpresoras::opcionesImpresora()
{
    return QStringList{QStringLiteral("Ninguna"), ListaImpresoras::opcionCarpetaPdf()} +
           ListaImpresoras::instalada().nombres();
}

QStringList TemaImpresoras::marcas()
{
    return {QStringLiteral("Bixolon"), QStringLiteral("Epson")};
}

QStringList TemaImpresoras::destinosRemision()
{
    return {QStringLiteral("Facturacion"), QStringLiteral("Predeterminada Carta")};
}

void TemaImpresoras::cargar(const LecturaConfiguracion& lectura)
{
    reiniciar();
    cargarClaves(lectura, kClaves);
    // The counters show the last number given: the next one less 1, so 0 while there is no row; with
    // the digits as they were typed ("0150") while the stored counter still holds that number.
    DAO_MovInv movimientos;
    // With 151 as the next number, ultimo is 150: a stored "0150" equals it and is shown as typed,
    // while a stored "0149" gives way to "150". A text that is no number converts to 0, so
    // esNumero keeps it from passing for a real 0.
    const auto mostrarContador = [&](const Contador& c, qlonglong ultimo) {
        const QString guardado = lectura.texto(QString::fromLatin1(c.clave)).trimmed();
        bool esNumero = false;
        const bool mismo = guardado.toLongLong(&esNumero) == ultimo && esNumero;
        escribir(QString::fromLatin1(c.control), mismo ? guardado : QString::number(ultimo));
    };
    mostrarContador(kContadores[0], movimientos.NuevoNumeroRemision() - 1);
    mostrarContador(kContadores[1], movimientos.NuevoNumeroRecibo() - 1);
    DAO_XX0100 dao;
    // Has to come before leerAreas, which would otherwise find no rows to show.
    if (dao.listaImpresorasVacia())
        dao.RegistrarImpresorasNegocio();
    leerAreas();
}

void TemaImpresoras::leerAreas()
{
    m_areas.clear();
    for (Recordset rs = DAO_XX0100().RsListaImpresoras(); !rs.Eof(); rs.MoveNext())
        m_areas << Area{rs.texto(QStringLiteral("Area")), rs.texto(QStringLiteral("DESCRIPCION")),
                        rs.texto(QStringLiteral("VR"))};
}

QString TemaImpresoras::validar() const
{
    for (const Contador& c : kContadores)
        if (!enteroNoNegativo(texto(QString::fromLatin1(c.control))))
            return QStringLiteral("El campo \"%1\" debe ser un número entero igual o mayor que cero")
                .arg(QString::fromLatin1(c.etiqueta));
    return {};
}

void TemaImpresoras::guardar(DAO_XX0100& dao)
{
    // Saved as text, not as a number, so leading zeros survive for the next load to show.
    for (const Contador& c : kContadores)
        dao.setVariable(QString::fromLatin1(c.clave), texto(QString::fromLatin1(c.control)).trimmed());
    guardarClaves(dao, kClaves);
    // The first call makes sure the row exists with its primary printer; the second sets the backup
    // on that row. An empty backup keeps the single blank the first call leaves.
    for (const Area& a : m_areas) {
        dao.setVariable(kPrefijo + a.area, a.primaria);
        if (!a.secundaria.isEmpty())
            dao.setVariable(kPrefijo + a.area, a.primaria, a.secundaria);
    }
}

void TemaImpresoras::elegirImpresora(int fila, int columna, const QString& impresora)
{
    // Grid row 1 is m_areas[0]. Row 0 and rows past the last area are ignored, which also keeps
    // the index below in range.
    if (fila < 1 || fila > m_areas.size())
        return;
    Area& a = m_areas[fila - 1];
    if (columna == 1)
        a.primaria = impresora;
    else if (columna == 2)
        a.secundaria = impresora;
}

void TemaImpresoras::reiniciarLista()
{
    // Reading the areas again drops printer choices made in the grid and not yet saved.
    DAO_XX0100().RegistrarImpresorasNegocio();
    leerAreas();
}

QStringList TemaImpresoras::estado() const
{
    // Areas are added in table order with both printers, so changing either one changes the state.
    QStringList r = ModeloTema::estado();
    for (const Area& a : m_areas)
        r << a.area + QLatin1Char('|') + a.primaria + QLatin1Char('|') + a.secundaria;
    return r;
}
