/*
 * Turns a grid into an .xlsx file through libxlsxwriter, in two layouts: one with a filterable
 * table and one of plain cells. Both exporters create the workbook, write the cells while noting
 * the widest text of each column, size the columns from those widths, set up the page and close.
 * Row 0 of the grid holds its titles, so the data loops start at 1. The file at the given path is
 * written by the close, which also releases the workbook, so texts and formats must last until
 * then and no sheet call may follow it.
 */
#include "ui/grid/LibroRejilla.h"

#include "foundation/base/ModuleMsg.h"
#include "foundation/base/NumeroTexto.h"
#include "foundation/base/Utilidades.h"
#include "foundation/base/ValoresNegocio.h"
#include "ui/grid/FlexGrid.h"
#include "ui/grid/modTabla.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSet>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace LibroRejilla
{

namespace
{

constexpr int kFilaTitulo = 5;          // 0-based sheet rows: the title in row 6,
constexpr int kFilaTitulos = 6;         // the grid's titles in row 7,
constexpr int kPrimeraFilaDatos = 7;    // its rows from row 8
constexpr int kAnchoMinimoVisible = 10; // twips: narrower grid columns are hidden ones
// Points, for the table workbook's texts other than the title.
constexpr double kTamanoFuente = 9;

// Texts handed to the writer stay alive until the workbook is closed.
class Textos
{
public:
    // A deque leaves earlier elements in place as it grows, so a pointer given out before stays
    // good. Each exporter closes the workbook in its return statement, before its local Textos is
    // destroyed.
    const char* operator()(const QString& texto)
    {
        m_textos.push_back(texto.toUtf8());
        return m_textos.back().constData();
    }

private:
    std::deque<QByteArray> m_textos;
};

// The final 0 asks for a relative name, without a dollar sign: column 0 gives A and column 26
// gives AA. The index must not be negative, as the cast is to an unsigned type.
QString letra(int columna)
{
    char nombre[LXW_MAX_COL_NAME_LENGTH];
    lxw_col_to_name(nombre, static_cast<lxw_col_t>(columna), 0);
    return QString::fromLatin1(nombre);
}

// Widest line of a text, in characters.
int largo(const QString& texto)
{
    int maximo = 0;
    // The carriage return of a CRLF break is not counted: "ab" and "abcd" parted by one measure 4.
    // An empty text measures 0.
    for (const QString& linea : texto.split(QLatin1Char('\n')))
        maximo = std::max(maximo, static_cast<int>(QString(linea).remove(QLatin1Char('\r')).size()));
    return maximo;
}

// A table's column names must be present and different from each other; an empty title gets the
// name a spreadsheet program gives it ("Columna" and its position), a repeated one a number after it.
std::vector<QString> nombresColumnas(const FlexGrid& grid)
{
    std::vector<QString> nombres;
    QSet<QString> usados;
    for (int c = 0; c < grid.Cols(); ++c) {
        QString base = modTabla::EnUnaLinea(grid.TextMatrix(0, c)).trimmed();
        if (base.isEmpty())
            base = QStringLiteral("Columna%1").arg(c + 1);
        // Names are compared in upper case because a table takes Total and TOTAL for the same
        // name. Numbered candidates are checked too: the titles Total, Total2, Total end as Total,
        // Total2, Total3.
        QString nombre = base;
        for (int n = 2; usados.contains(nombre.toUpper()); ++n)
            nombre = base + QString::number(n);
        usados.insert(nombre.toUpper());
        nombres.push_back(nombre);
    }
    return nombres;
}

// An ampersand starts a control code in a page header and a doubled one prints as itself, so "Pan
// & Vino" becomes "Pan && Vino".
QString escaparEncabezado(QString texto)
{
    return texto.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// &L and &R start the left and right sections and &P prints the page number. A header may hold at
// most 255 characters; the test counts UTF-8 bytes, which are never fewer. A title of 240 plain
// letters would make 262, so it is cut to 180 and gives 202. The cut comes before the escaping, so
// it cannot split a doubled ampersand.
QString encabezadoPagina(const QString& titulo)
{
    QString encabezado =
        QStringLiteral("&LAuxiliar ") + escaparEncabezado(titulo) + QStringLiteral("&RPagina &P");
    if (encabezado.toUtf8().size() > 255)
        encabezado = QStringLiteral("&LAuxiliar ") + escaparEncabezado(titulo.left(180)) +
                     QStringLiteral("&RPagina &P");
    return encabezado;
}

// A bad path or a file locked by another program shows up here, not at workbook_new.
// workbook_close frees the workbook whether it succeeds or fails, so the pointer must not be used
// afterwards.
bool cerrar(lxw_workbook* libro, const QString& ruta)
{
    const lxw_error error = workbook_close(libro);
    if (error != LXW_NO_ERROR) {
        // Both values go into a single arg call, so a "%2" inside the path is not taken for the
        // placeholder.
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo guardar el libro %1: %2")
                                          .arg(ruta, QString::fromUtf8(lxw_strerror(error))));
        return false;
    }
    return true;
}

// A cell text that is a date ("dd/MM/yyyy" or stored "yyyy-MM-dd"), as the plain sheet writes it.
QString textoFecha(const QString& texto)
{
    // The pattern is built once and checks only the shape: 2024-02-31 passes it, so the validity
    // test below decides. An empty answer means the text is not a date.
    static const QRegularExpression forma(
        QStringLiteral("^(\\d{1,2}/\\d{1,2}/\\d{4}|\\d{4}-\\d{2}-\\d{2})$"));
    if (!forma.match(texto.trimmed()).hasMatch())
        return QString();
    const QDate fecha = Utilidades::LeerFecha(texto.trimmed());
    return fecha.isValid() ? fecha.toString(QStringLiteral("yyyy/MM/dd")) : QString();
}

// Hidden grid columns (narrower than 10 twips) stay hidden, the others fit their widest text in
// characters. Answers the first column shown, -1 when none is.
int anchosColumnas(lxw_worksheet* hoja, const FlexGrid& grid, const std::vector<int>& anchos,
                   lxw_format* formato)
{
    int primeraVisible = -1;
    for (int c = 0; c < grid.Cols(); ++c) {
        const int ancho = grid.ColWidth(c);
        const auto col = static_cast<lxw_col_t>(c);
        // Only widths from 0 to 9 hide a column; a negative one counts as shown.
        if (ancho >= 0 && ancho < kAnchoMinimoVisible) {
            lxw_row_col_options oculta{};
            oculta.hidden = 1;
            worksheet_set_column_opt(hoja, col, col, 0, formato, &oculta);
        } else {
            if (primeraVisible < 0)
                primeraVisible = c;
            // The widths vector needs an entry for each grid column. A text of 20 characters gives
            // 20 * 0.85 + 1.5 = 18.5; one character would give 2.35 and is raised to 4, and 100
            // would give 86.5 and are held at 80.
            const double caracteres = std::clamp(anchos[static_cast<size_t>(c)] * 0.85 + 1.5, 4.0, 80.0);
            worksheet_set_column(hoja, col, col, caracteres, formato);
        }
    }
    return primeraVisible;
}

// Does nothing without a bar, so the row loop can call it untested.
void avanzar(QProgressBar* barra)
{
    // The bar refuses a value beyond its maximum.
    if (barra && barra->value() < barra->maximum())
        barra->setValue(barra->value() + 1);
}

} // namespace

bool ExportarTablaExcel(const QString& ruta, const FlexGrid& grid, const QString& titulo, const QVariant&,
                        QProgressBar* barra)
{
    Textos textos;
    lxw_workbook* libro = workbook_new(textos(ruta));
    if (!libro) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo crear el libro %1").arg(ruta));
        return false;
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    lxw_format* normal = workbook_add_format(libro);
    format_set_font_size(normal, kTamanoFuente);
    lxw_format* formatoTitulo = workbook_add_format(libro);
    format_set_font_size(formatoTitulo, 16);
    format_set_bold(formatoTitulo);
    format_set_align(formatoTitulo, LXW_ALIGN_LEFT);
    format_set_align(formatoTitulo, LXW_ALIGN_VERTICAL_BOTTOM);

    const int filas = grid.Rows();
    const int columnas = grid.Cols();

    if (barra) {
        barra->setValue(0);
        barra->setMinimum(0);
        barra->setMaximum(5);
    }
    // Sheet rows between two steps of the bar. A grid of 12 rows gives 2: the even sheet rows from
    // 8 to 18 ask for six steps, and the bar stops at its maximum of 5. One or two rows give 0.
    const int paso = static_cast<int>(std::nearbyint(filas / 5.0));

    // The widest text of each column, for the widths.
    std::vector<int> anchos(static_cast<size_t>(std::max(columnas, 0)), 0);
    // These unique names serve the table's header; the retail test in the loop reads the grid's
    // own titles.
    const std::vector<QString> nombres = nombresColumnas(grid);
    for (int c = 0; c < columnas; ++c)
        anchos[static_cast<size_t>(c)] =
            largo(nombres[static_cast<size_t>(c)]) + 3; // room for the filter button

    const bool modoDetal = ModoFuncionamiento == 4;
    for (int f = 1; f < filas; ++f) {
        const int filaHoja = kPrimeraFilaDatos + f - 1; // 0-based
        const int numeroFila = filaHoja + 1;            // as the sheet names it
        for (int c = 0; c < columnas; ++c) {
            const QString texto = grid.TextMatrix(f, c);
            const auto col = static_cast<lxw_col_t>(c);
            const auto fila = static_cast<lxw_row_t>(filaHoja);
            if (modoDetal && grid.TextMatrix(0, c).startsWith(QLatin1String("Valor"))) {
                // Sale value of retail lists: the amount of column D over the quantity at its left.
                if (c > 0) {
                    // Column F (c = 5) of grid row 1 gets =IF(E8=0, 0, $D$8/E8); the zero test
                    // avoids a division error in the sheet.
                    const QString izquierda = letra(c - 1) + QString::number(numeroFila);
                    const QString formula =
                        QStringLiteral("=IF(%1=0, 0, $D$%2/%1)").arg(izquierda).arg(numeroFila);
                    worksheet_write_formula(hoja, fila, col, textos(formula), normal);
                }
                // The grid's text is not measured here, so such a column is sized by its title
                // alone. Column 0 has no left neighbour and its cells stay empty.
                continue;
            }
            bool esNumero = false;
            const double numero = NumeroTexto::leer(texto, &esNumero);
            // A number cell cannot hold an infinity or NaN, so a text that reads as one is written
            // as text.
            if (esNumero && std::isfinite(numero)) {
                worksheet_write_number(hoja, fila, col, numero, normal);
            } else if (!texto.isEmpty()) {
                QString limpio = texto;
                limpio.replace(QLatin1Char('='), QLatin1Char('.'));
                worksheet_write_string(hoja, fila, col, textos(limpio), normal);
            }
            anchos[static_cast<size_t>(c)] = std::max(anchos[static_cast<size_t>(c)], largo(texto));
        }
        // The zero test comes first because a remainder by 0 is undefined; such small grids ask
        // for a step at each row.
        if (paso == 0 || numeroFila % paso == 0)
            avanzar(barra);
    }

    // The table from the titles' row to one empty row below the data.
    if (columnas > 0) {
        // Sized before the loop because the pointer list keeps the addresses of its elements;
        // growing it later could leave them dangling.
        std::vector<lxw_table_column> definiciones(static_cast<size_t>(columnas));
        std::vector<lxw_table_column*> punteros;
        for (int c = 0; c < columnas; ++c) {
            lxw_table_column& d = definiciones[static_cast<size_t>(c)];
            d = lxw_table_column{};
            d.header = const_cast<char*>(textos(nombres[static_cast<size_t>(c)]));
            d.header_format = normal;
            punteros.push_back(&d);
        }
        // The library reads the column list up to a null pointer.
        punteros.push_back(nullptr);
        lxw_table_options opciones{};
        opciones.name = const_cast<char*>("Tabla2");
        opciones.style_type = LXW_TABLE_STYLE_TYPE_LIGHT;
        opciones.style_type_number = 9;
        opciones.columns = punteros.data();
        // This call also writes the names into the titles' row, which the cell loop left out. The
        // row count includes the titles: with 4 grid rows the titles are at index 6, the data at 7
        // to 9, and the table ends at 10.
        worksheet_add_table(hoja, kFilaTitulos, 0, static_cast<lxw_row_t>(kFilaTitulos + filas),
                            static_cast<lxw_col_t>(columnas - 1), &opciones);
    }

    // Widths: hidden grid columns stay hidden, the others fit their texts. The first column shown
    // carries the heading lines.
    const int primeraVisible = anchosColumnas(hoja, grid, anchos, normal); // 0-based
    // Page set-up.
    worksheet_set_landscape(hoja);
    worksheet_repeat_rows(hoja, 0, kFilaTitulos);
    const int columnaRepetida = primeraVisible < 0 ? 0 : primeraVisible + 1;
    worksheet_repeat_columns(hoja, static_cast<lxw_col_t>(columnaRepetida),
                             static_cast<lxw_col_t>(columnaRepetida));
    worksheet_set_header(hoja, textos(encabezadoPagina(titulo)));
    worksheet_set_footer(hoja, "&CGenerado por BrivantaPOS");

    // The heading lines and the title over the first column shown.
    if (primeraVisible >= 0) {
        // These texts were not measured for the widths, so a long one runs over the empty cells at
        // its right instead of widening the column.
        const auto col = static_cast<lxw_col_t>(primeraVisible);
        const QString lineas[] = {NombreEstablecimiento, QStringLiteral("NIT: ") + NumeroIdentificacion,
                                  Direccion, QStringLiteral("Telefono: ") + Telefono1};
        for (int i = 0; i < 4; ++i)
            worksheet_write_string(hoja, static_cast<lxw_row_t>(i), col, textos(lineas[i].toUpper()), normal);
        worksheet_write_string(hoja, kFilaTitulo, col, textos(titulo.toUpper()), formatoTitulo);
        worksheet_set_row(hoja, kFilaTitulo, 21, nullptr);
    }

    // The arguments name the first row and column that scroll: index 7 is sheet row 8 and index 1
    // is column B.
    worksheet_freeze_panes(hoja, kFilaTitulos + 1, 1);
    return cerrar(libro, ruta);
}

bool ExportarFlexGridExcel(const QString& ruta, const FlexGrid& grid, const QString& titulo,
                           const QStringList& establecimiento)
{
    Textos textos;
    lxw_workbook* libro = workbook_new(textos(ruta));
    if (!libro) {
        ModuleMsg::MensajeAdvertencia(QStringLiteral("No se pudo crear el libro %1").arg(ruta));
        return false;
    }
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    lxw_format* etiqueta = workbook_add_format(libro);
    format_set_bold(etiqueta);
    format_set_italic(etiqueta);
    format_set_font_size(etiqueta, 12);
    lxw_format* centrada = workbook_add_format(libro);
    format_set_bold(centrada);
    format_set_italic(centrada);
    format_set_font_size(centrada, 12);
    format_set_align(centrada, LXW_ALIGN_CENTER);
    // Each call makes a separate format. Cells refer to a format and do not copy it, so centring a
    // shared one would centre all the titles.
    auto formatoTitulos = [libro](double tamano) {
        lxw_format* f = workbook_add_format(libro);
        format_set_font_name(f, "Calibri");
        format_set_bold(f);
        format_set_italic(f);
        format_set_font_size(f, tamano);
        format_set_bottom(f, LXW_BORDER_DOUBLE);
        return f;
    };
    lxw_format* titulos = formatoTitulos(9);
    lxw_format* titulosCentrados = formatoTitulos(9);
    format_set_align(titulosCentrados, LXW_ALIGN_CENTER);
    lxw_format* datos = workbook_add_format(libro);
    format_set_font_size(datos, 8);
    lxw_format* ultimaFila = formatoTitulos(8);

    // value() gives an empty text for a missing entry, so a list shorter than three is accepted.
    const QString lineas[3][2] = {{QStringLiteral("Nombre Establecimiento: "), establecimiento.value(0)},
                                  {QStringLiteral("Actividad Economica: "), establecimiento.value(1)},
                                  {QStringLiteral("Tipo Identificacion: "), establecimiento.value(2)}};
    for (int i = 0; i < 3; ++i) {
        const auto fila = static_cast<lxw_row_t>(i);
        worksheet_merge_range(hoja, fila, 0, fila, 2, textos(lineas[i][0]), etiqueta);
        worksheet_write_string(hoja, fila, 3, textos(lineas[i][1]), nullptr);
    }
    worksheet_merge_range(hoja, 3, 0, 3, 1, "", centrada);

    constexpr int kFilaTitulosPlana = 4; // 0-based: titles in row 5, data from row 6
    const int filas = grid.Rows();
    const int columnas = grid.Cols();
    // A negative count would become a huge size in the cast, hence the floor of 0.
    std::vector<int> anchos(static_cast<size_t>(std::max(columnas, 0)), 0);
    // Plain cells need no unique names, so repeated or empty titles are written as the grid has
    // them.
    for (int c = 0; c < columnas; ++c) {
        const QString texto = grid.TextMatrix(0, c);
        worksheet_write_string(hoja, kFilaTitulosPlana, static_cast<lxw_col_t>(c), textos(texto),
                               c == 0 ? titulosCentrados : titulos);
        anchos[static_cast<size_t>(c)] = largo(texto);
    }
    for (int f = 1; f < filas; ++f) {
        const auto fila = static_cast<lxw_row_t>(kFilaTitulosPlana + f);
        // The last row carries the closing double edge. A grid with only its titles never enters
        // this loop.
        lxw_format* formato = f == filas - 1 ? ultimaFila : datos;
        for (int c = 0; c < columnas; ++c) {
            const QString texto = grid.TextMatrix(f, c);
            const auto col = static_cast<lxw_col_t>(c);
            bool esNumero = false;
            const double numero = NumeroTexto::leer(texto, &esNumero);
            // A text that reads as a number is not tried as a date.
            const QString fecha = esNumero ? QString() : textoFecha(texto);
            // An empty text gets no cell except in the last row, where a formatted blank keeps the
            // double edge unbroken across the columns.
            if (esNumero && std::isfinite(numero))
                worksheet_write_number(hoja, fila, col, numero, formato);
            else if (!fecha.isEmpty())
                worksheet_write_string(hoja, fila, col, textos(fecha), formato);
            else if (!texto.isEmpty())
                worksheet_write_string(hoja, fila, col, textos(texto), formato);
            else if (formato == ultimaFila)
                worksheet_write_blank(hoja, fila, col, formato);
            // The grid's own text is measured, even where a number or a rewritten date went into
            // the cell.
            anchos[static_cast<size_t>(c)] = std::max(anchos[static_cast<size_t>(c)], largo(texto));
        }
    }
    // No column format is given, since the cells written from the grid carry their own. The answer
    // is not needed because the heading lines have fixed columns here.
    anchosColumnas(hoja, grid, anchos, nullptr);
    worksheet_set_landscape(hoja);
    worksheet_repeat_rows(hoja, kFilaTitulosPlana, kFilaTitulosPlana);
    worksheet_set_header(hoja, textos(encabezadoPagina(titulo)));
    worksheet_set_footer(hoja, "&CGenerado por BrivantaPOS");
    return cerrar(libro, ruta);
}

} // namespace LibroRejilla
