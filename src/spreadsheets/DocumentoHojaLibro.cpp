// The workbook of a SheetDocument, written with libxlsxwriter.
#include "spreadsheets/DocumentoHoja.h"

#include "spreadsheets/ArchivoReemplazo.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>

#include <xlsxwriter.h>

#include <cmath>
#include <deque>

namespace
{

// Points are 72 to the inch and pixels 96, so 30 points make 40 pixels.
constexpr double kPixelesPorPunto = 96.0 / 72.0;
constexpr int kPuntosPorMetroA96 = 3780; // 96 dots per inch

// Texts and pictures handed to the writer stay alive until the workbook is closed.
class Datos
{
public:
    const char* operator()(const QString& texto)
    {
        m_datos.push_back(texto.toUtf8());
        return m_datos.back().constData();
    }
    const QByteArray& guardar(QByteArray datos)
    {
        m_datos.push_back(std::move(datos));
        return m_datos.back();
    }

private:
    // A deque leaves references to its earlier elements valid when it grows at the end; in a
    // vector the one guardar returned could dangle after the next call.
    std::deque<QByteArray> m_datos;
};

uint8_t horizontal(SheetDocument::Horizontal h)
{
    switch (h) {
    case SheetDocument::Horizontal::Izquierda:
        return LXW_ALIGN_LEFT;
    case SheetDocument::Horizontal::Centro:
        return LXW_ALIGN_CENTER;
    case SheetDocument::Horizontal::Derecha:
        return LXW_ALIGN_RIGHT;
    case SheetDocument::Horizontal::General:
        break;
    }
    // General sets no alignment, which leaves the program that opens the workbook to put numbers
    // right and texts left, as escribir does on the printer.
    return LXW_ALIGN_NONE;
}

uint8_t vertical(SheetDocument::Vertical v)
{
    switch (v) {
    case SheetDocument::Vertical::Centro:
        return LXW_ALIGN_VERTICAL_CENTER;
    case SheetDocument::Vertical::Arriba:
        return LXW_ALIGN_VERTICAL_TOP;
    case SheetDocument::Vertical::Abajo:
        break;
    }
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

uint8_t borde(SheetDocument::Borde b)
{
    switch (b) {
    case SheetDocument::Borde::Continuo:
        return LXW_BORDER_THIN;
    case SheetDocument::Borde::Doble:
        return LXW_BORDER_DOUBLE;
    case SheetDocument::Borde::Ninguno:
        break;
    }
    return LXW_BORDER_NONE;
}

// One workbook format per distinct cell format.
class Formatos
{
public:
    Formatos(lxw_workbook* libro, Datos& datos) : m_libro(libro), m_datos(datos) {}

    // Returns the workbook format for f, made at its first use and shared by later cells with an
    // equal one. The workbook owns it, so the pointer holds until workbook_close.
    lxw_format* operator()(const SheetDocument::Formato& f)
    {
        for (const auto& [formato, hecho] : m_hechos)
            if (formato == f)
                return hecho;
        lxw_format* nuevo = workbook_add_format(m_libro);
        format_set_font_name(nuevo, m_datos(f.fuente));
        format_set_font_size(nuevo, f.puntos);
        if (f.negrita)
            format_set_bold(nuevo);
        if (f.cursiva)
            format_set_italic(nuevo);
        if (const uint8_t h = horizontal(f.horizontal); h != LXW_ALIGN_NONE)
            format_set_align(nuevo, h);
        // The library keeps horizontal and vertical alignment apart, so this second call leaves
        // the first in place.
        format_set_align(nuevo, vertical(f.vertical));
        if (f.ajustar)
            format_set_text_wrap(nuevo);
        format_set_top(nuevo, borde(f.arriba));
        format_set_bottom(nuevo, borde(f.abajo));
        if (!f.formatoNumero.isEmpty())
            format_set_num_format(nuevo, m_datos(f.formatoNumero));
        m_hechos.append({f, nuevo});
        return nuevo;
    }

private:
    lxw_workbook* m_libro;
    Datos& m_datos;
    QList<std::pair<SheetDocument::Formato, lxw_format*>> m_hechos;
};

void escribirCelda(lxw_worksheet* hoja, int fila, int columna, const SheetDocument::Celda& celda,
                   lxw_format* formato, Datos& datos)
{
    // The document counts rows and columns from 1, the library from 0: cell (1, 1) becomes (0, 0).
    const auto f = static_cast<lxw_row_t>(fila - 1);
    const auto c = static_cast<lxw_col_t>(columna - 1);
    const int tipo = celda.valor.typeId();
    if (tipo == QMetaType::Double || tipo == QMetaType::Int || tipo == QMetaType::LongLong) {
        const double numero = celda.valor.toDouble();
        if (std::isfinite(numero)) {
            worksheet_write_number(hoja, f, c, numero, formato);
            return;
        }
    }
    const QString texto = celda.valor.toString();
    // An empty cell is still written for its format, since it may carry borders.
    if (texto.isEmpty())
        worksheet_write_blank(hoja, f, c, formato);
    else
        worksheet_write_string(hoja, f, c, datos(texto), formato);
}

void insertarImagen(lxw_worksheet* hoja, const SheetDocument::Imagen& imagen, Datos& datos)
{
    QImage dibujo(imagen.ruta);
    if (dibujo.isNull() || dibujo.width() == 0 || dibujo.height() == 0)
        return; // a missing picture leaves the sheet without it
    // The library scales a picture by the resolution stored in it; fixing 96 dots per inch makes
    // one picture pixel one sheet pixel, which the scales below count on.
    dibujo.setDotsPerMeterX(kPuntosPorMetroA96);
    dibujo.setDotsPerMeterY(kPuntosPorMetroA96);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!dibujo.save(&buffer, "PNG"))
        return;
    const QByteArray& guardado = datos.guardar(png);
    lxw_image_options opciones{};
    opciones.x_offset = static_cast<int32_t>(std::lround(imagen.izquierda * kPixelesPorPunto));
    opciones.y_offset = static_cast<int32_t>(std::lround(imagen.arriba * kPixelesPorPunto));
    // Width and height scale apart to fill the size asked for: 150 points are 200 pixels, so a
    // picture 400 pixels wide gets 0.5.
    opciones.x_scale = imagen.ancho * kPixelesPorPunto / dibujo.width();
    opciones.y_scale = imagen.alto * kPixelesPorPunto / dibujo.height();
    opciones.description = const_cast<char*>("");
    worksheet_insert_image_buffer_opt(hoja, 0, 0,
                                      reinterpret_cast<const unsigned char*>(guardado.constData()),
                                      static_cast<size_t>(guardado.size()), &opciones);
}

void paginar(lxw_worksheet* hoja, const SheetDocument::Pagina& p, Datos& datos)
{
    worksheet_set_paper(hoja, static_cast<uint8_t>(p.codigoPapel));
    if (p.orientacion == QPageLayout::Landscape)
        worksheet_set_landscape(hoja);
    else
        worksheet_set_portrait(hoja);
    worksheet_set_margins(hoja, p.izquierda, p.derecha, p.arriba, p.abajo);
    lxw_header_footer_options encabezado{};
    encabezado.margin = p.encabezado;
    // "&R" puts the text in the right section. Codes such as "&P" stay as they are for the
    // spreadsheet program to fill in, whereas encabezado replaces them itself when printing.
    const QString texto =
        p.encabezadoDerecho.isEmpty() ? QString() : QStringLiteral("&R") + p.encabezadoDerecho;
    // Called even with an empty text, because the header margin travels in the same call; the
    // footer below has no text and is set for its margin alone.
    worksheet_set_header_opt(hoja, datos(texto), &encabezado);
    lxw_header_footer_options pie{};
    pie.margin = p.pie;
    worksheet_set_footer_opt(hoja, "", &pie);
    // Three title rows repeat library rows 0 to 2. Without the test, 0 - 1 would turn into a huge
    // unsigned row number.
    if (p.filasTitulo > 0)
        worksheet_repeat_rows(hoja, 0, static_cast<lxw_row_t>(p.filasTitulo - 1));
}

} // namespace

bool DocumentoHoja::escribirLibro(const SheetDocument& documento, const QString& ruta, QString* error)
{
    const QString temporal = ArchivoReemplazo::reservar(ruta, error);
    if (temporal.isEmpty())
        return false;

    // Declared before the workbook is made, so that what it holds outlasts workbook_close.
    Datos datos;
    lxw_workbook* libro = workbook_new(datos(temporal));
    if (!libro) {
        QFile::remove(temporal);
        if (error)
            *error = QStringLiteral("no se pudo crear el libro");
        return false;
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, nullptr);
    Formatos formatos(libro, datos);

    paginar(hoja, documento.pagina, datos);
    for (auto it = documento.anchos().constBegin(); it != documento.anchos().constEnd(); ++it)
        worksheet_set_column(hoja, static_cast<lxw_col_t>(it.key() - 1), static_cast<lxw_col_t>(it.key() - 1),
                             it.value(), nullptr);
    for (auto it = documento.altos().constBegin(); it != documento.altos().constEnd(); ++it)
        worksheet_set_row(hoja, static_cast<lxw_row_t>(it.key() - 1), it.value(), nullptr);

    // Merges go first: worksheet_merge_range writes an empty text into the first cell and blanks
    // into the rest, and the loop after it overwrites the first cell with its value. In the other
    // order the value would be lost. The format comes from the first cell, or formatoBase when
    // that cell is not stored.
    for (const SheetDocument::Rango& r : documento.combinados()) {
        const SheetDocument::Celda* primera = documento.buscar(r.fila1, r.columna1);
        worksheet_merge_range(hoja, static_cast<lxw_row_t>(r.fila1 - 1),
                              static_cast<lxw_col_t>(r.columna1 - 1), static_cast<lxw_row_t>(r.fila2 - 1),
                              static_cast<lxw_col_t>(r.columna2 - 1), "",
                              formatos(primera ? primera->formato : documento.formatoBase));
    }
    for (auto fila = documento.filas().constBegin(); fila != documento.filas().constEnd(); ++fila) {
        for (auto c = fila->constBegin(); c != fila->constEnd(); ++c) {
            const SheetDocument::Rango* r = documento.combinadoDe(fila.key(), c.key());
            if (r && (r->fila1 != fila.key() || r->columna1 != c.key()))
                continue; // the merge wrote the covered cells
            escribirCelda(hoja, fila.key(), c.key(), c.value(), formatos(c.value().formato), datos);
        }
    }
    if (documento.imagen)
        insertarImagen(hoja, *documento.imagen, datos);

    // The file is written here, from what the calls above gathered. The call also frees the
    // workbook on failure, so libro, hoja and the formats must not be used after it.
    const lxw_error resultado = workbook_close(libro);
    if (resultado != LXW_NO_ERROR) {
        QFile::remove(temporal);
        if (error)
            *error = QString::fromUtf8(lxw_strerror(resultado));
        return false;
    }
    // The finished file takes the target's name only now, so an earlier workbook stays untouched
    // through the failures above.
    return ArchivoReemplazo::reemplazar(temporal, ruta, error);
}
