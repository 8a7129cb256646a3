#include "printing/LineasImpresion.h"

#include "foundation/base/NumeroTexto.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kTwipsPorPulgada = 1440.0;
const QString kFuenteMonoespaciada = QStringLiteral("Liberation Mono");

// Columns a size-10 line of a device font holds on roll paper, and its nominal characters per inch.
struct FuenteDispositivo {
    double columnasTamano10 = 0;
    double caracteresPorPulgada = 0;
};

FuenteDispositivo fuenteDispositivo(const QString& nombre)
{
    if (nombre.compare(QStringLiteral("Courier 14 CPI"), Qt::CaseInsensitive) == 0)
        return {40, 14};
    // The item separator of the tickets, 43 characters at size 12, must fit one line: 52 columns at 10.
    if (nombre.compare(QStringLiteral("Courier 17 CPI"), Qt::CaseInsensitive) == 0)
        return {52, 17};
    return {};
}

double anchoCaracter(const Printer& impresora)
{
    return impresora.anchoTexto(QString(10, QLatin1Char('0'))) / 10.0;
}
} // namespace

LineasImpresion::LineasImpresion(Printer& impresora) : m_impresora(impresora)
{
    m_anchoColumna = anchoCaracter(m_impresora);
}

void LineasImpresion::setFuente(const QString& nombre, double puntos, bool negrita)
{
    const FuenteDispositivo dispositivo = fuenteDispositivo(nombre);
    if (dispositivo.columnasTamano10 <= 0) {
        m_impresora.setFuente(nombre, puntos, negrita);
        m_anchoColumna = anchoCaracter(m_impresora);
        return;
    }
    const double columna10 = std::min(m_impresora.anchoPagina() / dispositivo.columnasTamano10,
                                      kTwipsPorPulgada / dispositivo.caracteresPorPulgada);
    m_anchoColumna = columna10 * puntos / 10.0;
    m_impresora.setFuente(kFuenteMonoespaciada, 10, negrita);
    const double ancho10 = anchoCaracter(m_impresora);
    const double escala = ancho10 > 0 ? m_anchoColumna / ancho10 : 1.0;
    m_impresora.setFuente(kFuenteMonoespaciada, 10 * escala, negrita);
}

void LineasImpresion::texto(const QString& texto)
{
    if (texto.isEmpty())
        return;
    const int alto = m_impresora.altoLinea();
    // A line that would pass the page's foot starts the next page (a page always takes its first line).
    if (m_altoLinea == 0 && m_y > 0 && m_y + alto > m_impresora.altoPagina()) {
        m_impresora.nuevaPagina();
        m_y = 0;
    }
    m_altoLinea = std::max(m_altoLinea, alto);
    m_pegado = !texto.back().isSpace();
    if (m_x >= 0) {
        const int x = static_cast<int>(std::lround(m_x));
        m_impresora.texto(x, m_y, texto);
        m_x += m_impresora.anchoTexto(texto);
        // A tab after a placed item counts from the column the item ended in.
        m_columna = m_anchoColumna > 0 ? static_cast<int>(std::ceil(m_x / m_anchoColumna)) + 1 : 1;
        return;
    }
    const int x = static_cast<int>(std::lround((m_columna - 1) * m_anchoColumna));
    m_impresora.texto(x, m_y, texto);
    m_columna += static_cast<int>(texto.size());
}

void LineasImpresion::numero(double valor)
{
    texto(textoNumero(valor));
}

void LineasImpresion::tab(int columna)
{
    columna = std::max(columna, 1);
    if (m_x >= 0 && m_columna <= columna)
        m_x = -1;
    if (m_columna > columna)
        finLinea();
    if (m_columna < columna)
        m_pegado = false;
    m_columna = columna;
}

void LineasImpresion::finLinea()
{
    m_y += std::max(m_altoLinea, m_impresora.altoLinea());
    m_altoLinea = 0;
    m_columna = 1;
    m_pegado = false;
    m_x = -1;
}

void LineasImpresion::linea(const QString& texto)
{
    this->texto(texto);
    finLinea();
}

void LineasImpresion::irA(int x, int y)
{
    m_x = std::max(x, 0);
    m_altoLinea = 0;
    // Places count on one long roll: one past the page's foot starts the next page, and the places
    // after it keep their distances from it.
    int enPagina = std::max(y, 0) - m_origenPagina;
    if (enPagina > 0 && enPagina + m_impresora.altoLinea() > m_impresora.altoPagina()) {
        m_impresora.nuevaPagina();
        m_origenPagina = std::max(y, 0);
        enPagina = 0;
    }
    m_y = std::max(enPagina, 0);
}

int LineasImpresion::anchoTexto(const QString& texto) const
{
    return m_impresora.anchoTexto(texto);
}

QString LineasImpresion::textoNumero(double valor)
{
    const QString signo = valor < 0 ? QStringLiteral("-") : QStringLiteral(" ");
    return signo + NumeroTexto::escribirSimple(std::fabs(valor)) + QLatin1Char(' ');
}
