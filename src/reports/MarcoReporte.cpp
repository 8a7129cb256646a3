/*
 * Frames a printed report by running the opening and closing steps listed for its operation, and
 * gives the report body the helpers that write its lines. A report calls abrir, writes its body
 * and calls cerrar, which ends the document; ejecutar can wrap that work so that an exception
 * discards what was drawn. The helpers write to one global print object, so font, bold and current
 * column carry over from one call to the next.
 */
#include "reports/MarcoReporte.h"

#include "foundation/base/Reloj.h"
#include "printing/ObjetoImpresora.h"
#include "printing/imprimir.h"
#include "settings/VariablesGlobales.h"
#include "users/clsUsuario.h"

#include <QStringList>

#include <cmath>

namespace
{
// The text in lines of at most `ancho` characters, broken at blanks; a word longer than a line stays
// whole. Always one line at least.
QStringList partido(const QString& texto, int ancho)
{
    QStringList partes;
    QString resto = texto;
    while (resto.size() > ancho) {
        // The search starts at index `ancho`, so a blank just after a full line counts: with a
        // width of 5, "abcde fgh" gives "abcde" and "fgh".
        const qsizetype blanco = resto.lastIndexOf(QLatin1Char(' '), ancho);
        // -1 means no blank within reach, and 0 would cut off an empty part; in both cases the
        // whole remainder becomes the last part.
        if (blanco <= 0)
            break;
        partes << resto.left(blanco);
        resto = resto.mid(blanco + 1);
    }
    partes << resto;
    return partes;
}

const QString kDocumento = QStringLiteral("Courier 14 CPI");
constexpr int kAnchoRegla = 35;
constexpr int kAnchoReglaCorta = 14;
constexpr int kColumnaFecha = 22;
} // namespace

// An empty title falls back to the one of the operation, so m_operacion has to be initialised
// before m_titulo.
MarcoReporte::MarcoReporte(imprimir& impresion, const QString& operacion, const QString& titulo)
    : m_impresion(impresion), m_operacion(OperacionReporte::operacion(operacion)),
      m_titulo(titulo.isEmpty() ? m_operacion.titulo : titulo)
{
}

ObjetoImpresora& MarcoReporte::impresora()
{
    return ObjetoImpresora::global();
}

bool MarcoReporte::impresoraDisponible()
{
    return m_impresion.ImpresoraDisponible();
}

void MarcoReporte::ejecutar(const std::function<void()>& cuerpo)
{
    try {
        cuerpo();
    } catch (...) {
        // The pending output is dropped before the exception goes on, so half a report is not left
        // for the next document; the caller still has to handle the error.
        impresora().descartar();
        throw;
    }
}

void MarcoReporte::abrir(const std::function<void()>& propio)
{
    elegirImpresora();
    // Opening steps can change size and bold, so the operation tells whether its font is set
    // before them or after them, where it has the last word.
    if (!m_operacion.fuenteTrasApertura)
        fuente();
    for (const OperacionReporte::PasoReporte& p : m_operacion.apertura)
        paso(p, propio);
    if (m_operacion.fuenteTrasApertura)
        fuente();
}

void MarcoReporte::elegirImpresora()
{
    using OperacionReporte::Impresora;
    // A document still open from earlier printing is ended before the printer is chosen, so that
    // its lines do not mix with this report.
    if (impresora().documentoPendiente())
        impresora().finDocumento();
    switch (m_operacion.impresora) {
    case Impresora::Actual:
        break;
    case Impresora::Factura:
        m_impresion.SeleccionarImpresora(m_impresion.BuscarImpresora(QStringLiteral("Factura")));
        break;
    case Impresora::Facturas:
        m_impresion.SeleccionarImpresora(m_impresion.BuscarImpresora(QStringLiteral("Facturas")));
        break;
    case Impresora::Primera:
        m_impresion.SeleccionarImpresora(0);
        break;
    }
}

void MarcoReporte::cerrar()
{
    // The closing passes an empty function, so a Propio step listed there prints nothing.
    for (const OperacionReporte::PasoReporte& p : m_operacion.cierre)
        paso(p, {});
    impresora().finDocumento();
}

// Only F1 clears the bold; the other cases leave it as the previous output set it. F2 and F4 set
// the same size and font in opposite order.
void MarcoReporte::fuente()
{
    using OperacionReporte::Fuente;
    ObjetoImpresora& objeto = impresora();
    switch (m_operacion.fuente) {
    case Fuente::Ninguna:
        break;
    case Fuente::F1:
        objeto.setNegrita(false);
        objeto.setTamano(10);
        objeto.setNombreFuente(kDocumento);
        break;
    case Fuente::F2:
        objeto.setTamano(10);
        objeto.setNombreFuente(kDocumento);
        break;
    case Fuente::F3:
        objeto.setTamano(10);
        break;
    case Fuente::F4:
        objeto.setNombreFuente(kDocumento);
        objeto.setTamano(10);
        break;
    }
}

void MarcoReporte::paso(const OperacionReporte::PasoReporte& p, const std::function<void()>& propio)
{
    using OperacionReporte::Paso;
    // A step repeats `veces` times; with 0 it is skipped.
    for (int i = 0; i < p.veces; ++i) {
        switch (p.paso) {
        case Paso::Encabezado:
            m_impresion.Encabezado(true);
            break;
        case Paso::NombreNit:
            m_impresion.imprimeLineas(NombreEstablecimiento, kAncho, 2, 0);
            m_impresion.imprimeLineas(NumeroIdentificacion, kAncho, 2, 0);
            break;
        case Paso::CentradoNombre:
            centrado(NombreEstablecimiento);
            break;
        case Paso::CentradoTitulo:
            centrado(m_titulo);
            break;
        case Paso::Blanco:
            linea();
            break;
        case Paso::UsuarioNombre:
            linea(UsuarioActual.nombre());
            break;
        case Paso::UsuarioNick:
            linea(UsuarioActual.nick());
            break;
        case Paso::Titulo:
            m_impresion.imprimeLineas(m_titulo, kAncho, 2, 0);
            break;
        case Paso::TituloLiteral:
            linea(m_titulo);
            break;
        case Paso::Reloj:
            lineaReloj();
            break;
        case Paso::Regla:
            regla();
            break;
        case Paso::FechaNegocio:
            linea(imprimir::FechaImpresa());
            break;
        case Paso::Propio:
            // Calling an empty std::function would throw, and both the closing and a report
            // without lines of its own can pass one.
            if (propio)
                propio();
            break;
        case Paso::Negrita:
            impresora().setNegrita(true);
            break;
        case Paso::Tamano10:
            // This step also ends the bold that an earlier Negrita step turned on.
            impresora().setTamano(10);
            impresora().setNegrita(false);
            break;
        case Paso::Creditos:
            m_impresion.InfoBrivanta();
            break;
        case Paso::Punto:
            linea(QStringLiteral("."));
            break;
        }
    }
}

void MarcoReporte::regla()
{
    linea(QString(kAnchoRegla, QLatin1Char('=')));
}

void MarcoReporte::reglaCorta()
{
    const QString texto(kAnchoReglaCorta, QLatin1Char('='));
    impresora().tab(imprimir::PosicionDerecha(texto, kAncho));
    impresora().texto(texto);
    impresora().finLinea();
}

void MarcoReporte::encabezadoGrupo(const QString& nombre)
{
    ObjetoImpresora& objeto = impresora();
    regla();
    objeto.setTamano(14);
    objeto.setNegrita(true);
    // The roll holds fewer letters of that size.
    for (const QString& parte : partido(nombre, kAncho * 10 / 14))
        objeto.linea(parte);
    // Size and bold go back before the second rule; at size 14 its 35 signs would need the room of
    // 49 at size 10.
    objeto.setNegrita(false);
    objeto.setTamano(10);
    regla();
}

void MarcoReporte::monto(const QString& etiqueta, const QString& texto, int ancho)
{
    // A long label takes several lines, and the amount shares the last one; partido returns at
    // least one part, so last() is valid.
    QStringList partes = partido(etiqueta, kAncho);
    for (qsizetype i = 0; i + 1 < partes.size(); ++i)
        impresora().linea(partes[i]);
    impresora().texto(partes.last());
    alDerecha(texto, ancho);
    impresora().finLinea();
}

void MarcoReporte::alDerecha(const QString& texto, int ancho)
{
    const int columna = imprimir::PosicionDerecha(texto, ancho);
    // When the text already written comes up against the amount's column, the amount moves to the
    // next line at the same right-hand position, so label and figures do not run together.
    if (impresora().juntoA(columna))
        impresora().finLinea();
    impresora().tab(columna);
    impresora().texto(texto);
}

void MarcoReporte::seguido(const QString& texto)
{
    // The sum is the column of the last character: 6 characters from column 30 end at 35. A text
    // that would pass the line's width is right-aligned instead.
    if (impresora().columna() + texto.size() - 1 > kAncho)
        alDerecha(texto);
    else
        impresora().texto(texto);
}

void MarcoReporte::linea(const QString& texto)
{
    // An empty text still yields one part, which is how a call without text prints a blank line.
    for (const QString& parte : partido(texto, kAncho))
        impresora().linea(parte);
}

void MarcoReporte::blancos(int veces)
{
    for (int i = 0; i < veces; ++i)
        linea();
}

void MarcoReporte::lineaReloj(const QString& fecha)
{
    // Time and date come from a single reading, so they cannot fall on different sides of
    // midnight. A given `fecha` replaces only the date and is printed as received.
    const QDateTime ahora = Reloj::ahora();
    ObjetoImpresora& objeto = impresora();
    objeto.texto(ahora.toString(QStringLiteral("HH:mm:ss")));
    objeto.tab(kColumnaFecha);
    objeto.texto(QStringLiteral("Fecha ") +
                 (fecha.isEmpty() ? ahora.date().toString(QStringLiteral("dd/MM/yyyy")) : fecha));
    objeto.finLinea();
}

void MarcoReporte::centrado(const QString& texto)
{
    // Under the default rounding mode halves go to the even number: 5 spare columns give 2 and 7
    // give 4. Outer blanks are left out of the measure but still printed.
    const int columna = static_cast<int>(std::nearbyint((kAncho - texto.trimmed().size()) / 2.0));
    impresora().tab(columna);
    impresora().texto(texto);
    impresora().finLinea();
}
