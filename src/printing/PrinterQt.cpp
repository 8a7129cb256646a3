/*
 * Draws documents through Qt's QPrinter and QPainter while callers work in twips, 1440 to the
 * inch. iniciarDocumento creates the painter and terminarDocumento destroys it; a null m_pintor
 * means no document is open, and the drawing methods then do nothing. Measurements use the stored
 * font and the printer, not the painter, so text can be measured before a document starts.
 */
#include "printing/PrinterQt.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace
{
constexpr double kTwipsPorPulgada = 1440.0;
}

PrinterQt::PrinterQt(const QString& nombreImpresora, QPageLayout::Orientation orientacion)
    : m_impresora(std::make_unique<QPrinter>(QPrinter::HighResolution)), m_fuente(QStringLiteral("Arial"), 10)
{
    if (!nombreImpresora.isEmpty())
        m_impresora->setPrinterName(nombreImpresora);
    m_impresora->setPageOrientation(orientacion);
}

std::unique_ptr<PrinterQt> PrinterQt::pdf(const QString& ruta, QPageLayout::Orientation orientacion)
{
    auto impresora = std::make_unique<PrinterQt>(QString(), orientacion);
    // Set explicitly so that the output is PDF whatever suffix the path has.
    impresora->m_impresora->setOutputFormat(QPrinter::PdfFormat);
    impresora->m_impresora->setOutputFileName(ruta);
    return impresora;
}

PrinterQt::~PrinterQt()
{
    // The painter has to end while its printer still exists. Declaring m_pintor after m_impresora
    // also makes it be destroyed first, so keep that order.
    if (m_pintor && m_pintor->isActive())
        m_pintor->end();
}

void PrinterQt::setPapel(const QPageSize& tamano, const QMarginsF& margenes)
{
    m_impresora->setPageSize(tamano);
    m_impresora->setPageMargins(margenes, QPageLayout::Millimeter);
}

bool PrinterQt::iniciarDocumento(const QString& titulo)
{
    // A second start keeps the open document and ignores the new title.
    if (m_pintor && m_pintor->isActive())
        return true;
    m_impresora->setDocName(titulo);
    m_pintor = std::make_unique<QPainter>();
    if (!m_pintor->begin(m_impresora.get())) {
        // Back to null, so that a failed start is not taken for an open document.
        m_pintor.reset();
        return false;
    }
    m_pintor->setFont(m_fuente);
    return true;
}

bool PrinterQt::terminarDocumento()
{
    if (!m_pintor)
        return false;
    const bool bien = m_pintor->end();
    m_pintor.reset();
    return bien;
}

void PrinterQt::nuevaPagina()
{
    if (m_pintor)
        m_impresora->newPage();
}

int PrinterQt::anchoPagina() const
{
    // The printable area inside the margins, not the whole sheet: 3 inches wide gives 4320.
    return static_cast<int>(
        std::lround(m_impresora->pageLayout().paintRect(QPageLayout::Inch).width() * kTwipsPorPulgada));
}

int PrinterQt::altoPagina() const
{
    return static_cast<int>(
        std::lround(m_impresora->pageLayout().paintRect(QPageLayout::Inch).height() * kTwipsPorPulgada));
}

void PrinterQt::setFuente(const QString& nombre, double puntos, bool negrita, bool cursiva)
{
    m_fuente = QFont(nombre);
    m_fuente.setPointSizeF(puntos);
    m_fuente.setBold(negrita);
    m_fuente.setItalic(cursiva);
    if (m_pintor)
        m_pintor->setFont(m_fuente);
}

int PrinterQt::anchoTexto(const QString& texto) const
{
    return aTwips(QFontMetricsF(m_fuente, m_impresora.get()).horizontalAdvance(texto));
}

int PrinterQt::altoLinea() const
{
    return aTwips(QFontMetricsF(m_fuente, m_impresora.get()).height());
}

void PrinterQt::texto(int x, int y, const QString& texto)
{
    if (!m_pintor)
        return;
    // Callers give the top of the line but drawText wants the baseline, so the ascent is added,
    // already in device units.
    const double ascenso = QFontMetricsF(m_fuente, m_impresora.get()).ascent();
    m_pintor->drawText(QPointF(aDispositivo(x), aDispositivo(y) + ascenso), texto);
}

void PrinterQt::linea(int x1, int y1, int x2, int y2)
{
    if (!m_pintor)
        return;
    m_pintor->drawLine(QPointF(aDispositivo(x1), aDispositivo(y1)),
                       QPointF(aDispositivo(x2), aDispositivo(y2)));
}

void PrinterQt::imagen(int x, int y, int ancho, int alto, const QImage& imagen)
{
    if (!m_pintor || imagen.isNull())
        return;
    // The picture is stretched to fill the rectangle, without keeping its proportions.
    m_pintor->drawImage(QRectF(aDispositivo(x), aDispositivo(y), aDispositivo(ancho), aDispositivo(alto)),
                        imagen);
}

double PrinterQt::aDispositivo(int twips) const
{
    // At 1200 dots per inch, 720 twips become 720 * 1200 / 1440 = 600 units; aTwips goes the other
    // way and rounds to whole twips.
    return twips * m_impresora->resolution() / kTwipsPorPulgada;
}

int PrinterQt::aTwips(double unidades) const
{
    return static_cast<int>(std::lround(unidades * kTwipsPorPulgada / m_impresora->resolution()));
}
