// The receipts of money that leaves the business: the slip of one outflow or running-account
// movement, the receipt of a supplier invoice and the statement of a party's pending account.
#include "printing/imprimir.h"

#include "foundation/base/MonedaTexto.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Reloj.h"
#include "foundation/base/Utilidades.h"
#include "foundation/db/Recordset.h"
#include "foundation/db/clsConnAdmin.h"
#include "parties/DAO_Terceros.h"
#include "parties/cuentas/DAO_CxPg.h"
#include "printing/ObjetoImpresora.h"
#include "purchases/DAO_ComanCyG.h"
#include "purchases/LineaCyG.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <cmath>
#include <optional>

namespace
{
// Width in characters of the printed line, used to wrap and centre text and to right-align
// amounts; the rules drawn by regla() are shorter, 35 characters.
constexpr int kAncho = 40;

QString regla()
{
    return imprimir::Regla(QLatin1Char('='), 35);
}

// A value that cannot be read as a date is printed as its stored text, so the slip shows what the
// record holds instead of a blank.
QString fechaImpresa(const QVariant& fecha)
{
    const QDate dia = Utilidades::LeerFecha(fecha);
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : fecha.toString();
}

// Whole units with thousands grouping.
QString entero(double valor)
{
    return NumeroTexto::escribir(valor, 0);
}

// What one movement slip prints after the header: the three slips share the layout and differ in
// where each value comes from.
struct Movimiento {
    QString titulo;
    int vaciasTrasTitulo = 1;
    // Left empty, the "Fecha Registro" line is omitted; ReciboCxPgDetalles leaves it so because it
    // has no stored row to take a date from.
    std::optional<QString> fechaRegistro;
    QString tercero;
    // Printed with the sign it arrives with, so each caller settles the sign before handing the
    // slip over.
    double valor = 0.0;
    QString concepto;
    QString especie;
    QString responsable;
};

// The row of a movement, or nothing when there is none.
std::optional<Recordset> filaDe(const QString& tabla, int idComanda)
{
    // A placeholder cannot stand for a table name, so the name is spliced into the SQL and must
    // stay a fixed literal, as both callers pass it; the id travels as a bound value.
    Recordset rs =
        ConexionBD->Query(QStringLiteral("SELECT * FROM %1 WHERE IdComanda = ?").arg(tabla), {idComanda});
    // Eof right after the query means that no row matched. Otherwise the recordset is returned
    // standing on its first row, which is the one the callers read.
    if (rs.Eof())
        return std::nullopt;
    return rs;
}

// An empty title falls back to the product name stored in the movement's own row.
QString tituloDe(const QString& titulo, const Recordset& fila)
{
    return titulo.isEmpty() ? fila.texto(QStringLiteral("NombreProducto")) : titulo;
}

// Prints a whole slip, from printer choice to end of document. Callers check ImpresoraDisponible()
// and fill the Movimiento first, so nothing is sent to the printer for a movement that was not
// found. Frame helpers go through impresion, while plain lines go straight to the global printer
// object; both reach the same device, so their order here is the order on paper.
void imprimirMovimiento(imprimir& impresion, const Movimiento& m)
{
    ObjetoImpresora& objeto = ObjetoImpresora::global();
    impresion.SeleccionarImpresora(impresion.BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    impresion.Encabezado(false);
    objeto.linea();
    // imprimeLineas turns the text to upper case, wraps it at 40 and, with alignment 2, centres
    // it. An empty title adds no line at all, only the blank lines that follow.
    impresion.imprimeLineas(m.titulo, kAncho, 2, 0);
    for (int i = 0; i < m.vaciasTrasTitulo; ++i)
        objeto.linea();
    if (m.fechaRegistro)
        objeto.linea(QStringLiteral("Fecha Registro: ") + *m.fechaRegistro);
    objeto.linea(regla());
    // Party and concept are free text and may outgrow the line, so they go through the wrapping
    // helper; value and kind are sent as single lines.
    impresion.imprimeLineas(QStringLiteral("TECERO: ") + m.tercero, kAncho, 0, 0);
    objeto.linea(QStringLiteral("VALOR: ") + Utilidades::FormatoMoneda(m.valor));
    impresion.imprimeLineas(QStringLiteral("CONCEPTO: ") + m.concepto, kAncho, 0, 0);
    objeto.linea(QStringLiteral("ESPECIE: ") + m.especie);
    objeto.linea(regla());
    // Blank space for the signature above the underscore line.
    for (int i = 0; i < 3; ++i)
        objeto.linea();
    objeto.linea(imprimir::Regla(QLatin1Char('_'), 35));
    objeto.linea(QStringLiteral("CC:"));
    objeto.linea(regla());
    objeto.linea(QStringLiteral("RESPONSABLE:"));
    objeto.linea(m.responsable.toUpper());
    objeto.linea();
    impresion.InfoBrivanta();
    impresion.TerminarDocumento();
}
} // namespace

// Reads the COMANCYG row and copies it into a Movimiento. Without a printer or a matching row it
// returns silently, before any output.
void imprimir::RegistroCompra(int idComanda, const QString& titulo)
{
    if (!ImpresoraDisponible())
        return;
    const std::optional<Recordset> fila = filaDe(QStringLiteral("COMANCYG"), idComanda);
    if (!fila)
        return;
    Movimiento m;
    m.titulo = tituloDe(titulo, *fila);
    m.fechaRegistro = fechaImpresa(fila->Fields(QStringLiteral("Fecha")));
    m.tercero = fila->texto(QStringLiteral("Mesero"));
    // Outflows are stored negative; the slip shows what was paid.
    m.valor = std::fabs(fila->numero(QStringLiteral("Valor")));
    m.concepto = fila->texto(QStringLiteral("Concepto"));
    m.especie = fila->texto(QStringLiteral("Especie"));
    m.responsable = fila->texto(QStringLiteral("Usuario"));
    // A row that names no user is signed with the user of the current session.
    if (m.responsable.isEmpty())
        m.responsable = UsuarioActual.nombre();
    imprimirMovimiento(*this, m);
}

// Same path as RegistroCompra but over CXPG: the amount keeps its sign, the responsible person
// comes from Supervisor, and an empty Supervisor stays empty.
void imprimir::ReciboCxPg(int idComanda, const QString& titulo)
{
    if (!ImpresoraDisponible())
        return;
    const std::optional<Recordset> fila = filaDe(QStringLiteral("CXPG"), idComanda);
    if (!fila)
        return;
    Movimiento m;
    m.titulo = tituloDe(titulo, *fila);
    m.vaciasTrasTitulo = 2;
    m.fechaRegistro = fechaImpresa(fila->Fields(QStringLiteral("Fecha")));
    m.tercero = fila->texto(QStringLiteral("Nombre"));
    // The ledger keeps payables negative, and the slip shows them so.
    m.valor = fila->numero(QStringLiteral("Valor"));
    m.concepto = fila->texto(QStringLiteral("Concepto"));
    // IdProducto holds the kind of movement here: the two note codes are spelled out and any other
    // code prints as it is stored.
    const QString tipo = fila->texto(QStringLiteral("IdProducto"));
    if (tipo == QLatin1String("ND"))
        m.especie = QStringLiteral("Nota Debito");
    else if (tipo == QLatin1String("NC"))
        m.especie = QStringLiteral("Nota Credito");
    else
        m.especie = tipo;
    m.responsable = fila->texto(QStringLiteral("Supervisor"));
    imprimirMovimiento(*this, m);
}

// Builds the slip from the arguments alone, without reading a row. There is therefore no
// registration date, the title has no fallback, and the value prints with the sign the caller
// gives it.
void imprimir::ReciboCxPgDetalles(const QString& nombre, double valor, const QString& concepto,
                                  const QString& especie, const QString& titulo)
{
    if (!ImpresoraDisponible())
        return;
    Movimiento m;
    m.titulo = titulo;
    m.tercero = nombre;
    m.valor = valor;
    m.concepto = concepto;
    m.especie = especie;
    m.responsable = UsuarioActual.nombre();
    imprimirMovimiento(*this, m);
}

void imprimir::ReciboCompra(const QString& idFactura, int idTercero, bool)
{
    ObjetoImpresora& objeto = impresora();
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Factura")));
    objeto.setTamano(10);
    objeto.setNombreFuente(QStringLiteral("Courier 14 CPI"));
    const DatosTercero proveedor = DAO_Terceros().getTercero(idTercero);
    const QList<LineaCyG> lineas = DAO_ComanCyG().getLineasRegistradas(idFactura, idTercero);
    // Nothing has been printed yet, so an invoice without lines ends here without leaving an open
    // document. The check also has to come before lineas.first() below.
    if (lineas.isEmpty())
        return;

    Encabezado(true);
    objeto.linea();
    imprimeLineas(QStringLiteral("RECIBO DE COMPRA"), kAncho, 2, 0);
    // The kind of the first line stands for the whole invoice.
    imprimeLineas(lineas.first().Especie, kAncho, 2, 0);
    objeto.linea();
    // This is the system date from FechaImpresa(), not a date read from the invoice lines.
    objeto.linea(QStringLiteral("Fecha ") + FechaImpresa());
    objeto.linea(regla());
    objeto.texto(QStringLiteral("PRODUCTO"));
    objeto.tab(25);
    objeto.texto(QStringLiteral("CANT"));
    // The heading is placed with the same helper as the amounts, so both end at the same column:
    // "VALOR" has 5 characters and starts at 40 - 5 = 35.
    objeto.tab(PosicionDerecha(QStringLiteral("VALOR"), kAncho));
    objeto.texto(QStringLiteral("VALOR"));
    objeto.finLinea();

    constexpr int kNombre = 18;
    double suma = 0.0;
    for (const LineaCyG& l : lineas) {
        const QString codigo = l.CodigoAB.trimmed();
        // A blank code or "0" counts as no code; any other gets a line of its own above the
        // product name.
        if (!codigo.isEmpty() && codigo != QLatin1String("0"))
            objeto.linea(codigo);
        // The name must leave room for the quantity at column 23. A 25-character name prints its
        // first 18 characters alone, then the other 7 on the line that carries quantity and value.
        if (l.NombreProducto.size() > kNombre) {
            objeto.linea(l.NombreProducto.left(kNombre));
            objeto.texto(l.NombreProducto.mid(kNombre));
        } else {
            objeto.texto(l.NombreProducto);
        }
        const QString total = entero(l.Valor);
        objeto.tab(23);
        objeto.texto(entero(l.Cantidad));
        objeto.tab(PosicionDerecha(total, kAncho));
        objeto.texto(total);
        objeto.finLinea();
        // The stored values are added, not the whole units printed, so fractions still count in
        // the total.
        suma += l.Valor;
    }
    const QString total = entero(suma);
    objeto.linea(regla());
    objeto.texto(QStringLiteral("Total Compra "));
    objeto.tab(PosicionDerecha(total, kAncho));
    objeto.texto(total);
    objeto.finLinea();
    objeto.linea(regla());
    objeto.linea(QStringLiteral("Fact No ") + idFactura);
    objeto.linea(QStringLiteral("Cliente: ") + proveedor.nombre);
    objeto.linea(QStringLiteral("CC/NIT:") + proveedor.IdDocumento);
    InfoBrivanta();
    TerminarDocumento();
}

// Prints the heading first, then the rows of the party's account one by one while adding them up,
// and closes with the total.
void imprimir::CuentaTercero(int idTercero, const QString& nombre, const QString& fecha)
{
    ObjetoImpresora& objeto = impresora();
    // BuscarImpresora singles out just "Comanda", so "Facturas" resolves to the same printer as
    // "Factura".
    SeleccionarImpresora(BuscarImpresora(QStringLiteral("Facturas")));
    objeto.setFuente(QStringLiteral("Courier 17 CPI"), 10, false);
    Encabezado(true);
    objeto.linea(QStringLiteral(" "));
    objeto.texto(Utilidades::Ahora());
    objeto.tab(22);
    objeto.texto(QStringLiteral("Fecha ") + Reloj::hoy().toString(QStringLiteral("dd/MM/yyyy")));
    objeto.finLinea();
    objeto.linea(QStringLiteral("Proveedor---> ") + nombre);
    objeto.linea(QStringLiteral(" "));
    objeto.linea(QStringLiteral(" Recibo Cancelacion de Servicios"));
    objeto.linea(Regla(QLatin1Char('.'), 39));

    Recordset filas = DAO_CxPg().CuentaTercero(idTercero, fecha);
    // The heading is already on paper, so the document has to be ended before leaving; this
    // statement carries no total and no closing block.
    if (filas.Eof()) {
        TerminarDocumento();
        return;
    }
    constexpr int kConcepto = 25;
    double suma = 0.0;
    for (; !filas.Eof(); filas.MoveNext()) {
        const double valor = filas.numero(QStringLiteral("valor"));
        const QString monto = NumeroTexto::moneda(valor);
        const QString concepto = filas.texto(QStringLiteral("concepto"));
        // The first five characters of dd/MM/yyyy are day and month: 07/03/2024 prints as 07/03,
        // which fits before the concept at column 7.
        objeto.texto(fechaImpresa(filas.Fields(QStringLiteral("fecha"))).left(5));
        objeto.tab(7);
        objeto.texto(concepto.left(kConcepto));
        objeto.tab(PosicionDerecha(monto, kAncho));
        objeto.texto(monto);
        objeto.finLinea();
        // The rest of a long concept goes on a second line under the first part, without repeating
        // date or amount.
        if (concepto.size() > kConcepto) {
            objeto.tab(7);
            objeto.texto(concepto.mid(kConcepto));
            objeto.finLinea();
        }
        suma += valor;
    }
    // Pending payables are negative: the amount owed prints as a positive total.
    int columna = 0;
    // The column must be computed from the same negated sum that is printed. Rows of -80000 and
    // 30000 add up to -50000, so 50000 prints at column 31.
    PosicionValor(-suma, columna);
    objeto.linea(QStringLiteral(" "));
    objeto.texto(QStringLiteral(" Total Cuenta    "));
    objeto.tab(columna);
    objeto.texto(NumeroTexto::moneda(-suma));
    objeto.finLinea();
    objeto.linea(Regla(QLatin1Char('.'), 42) + QLatin1Char(' '));
    imprimeLineas(QStringLiteral("Valor pagado a proveedor de servicios"), kAncho, 2, 0);
    objeto.linea(Regla(QLatin1Char('.'), 43) + QLatin1Char(' '));
    objeto.linea(QString(25, QLatin1Char(' ')) + QStringLiteral("...."));
    InfoBrivanta();
    TerminarDocumento();
}
