#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "spreadsheets/LectorZip.h"

#include <QFile>

#include <deque>
#include <xlsxwriter.h>
#include <zip.h>

// Writes a workbook in the import layout for a test: the titles in row 7 from column A and the rows
// from row 8. A cell given as a number is written as a number, a QDate as a date, a text as a text
// (an empty text leaves the cell empty). `enLinea` writes the texts inside the cells instead of the
// shared list, as some programs do.
inline bool escribirLibroPrueba(const QString& ruta, const QStringList& titulos,
                                const QList<QVariantList>& filas, bool enLinea = false)
{
    std::deque<QByteArray> textos;
    auto c = [&textos](const QString& t) {
        textos.push_back(t.toUtf8());
        return textos.back().constData();
    };
    lxw_workbook_options opciones{};
    opciones.constant_memory = enLinea ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* libro = workbook_new_opt(c(ruta), &opciones);
    if (!libro)
        return false;
    lxw_worksheet* hoja = workbook_add_worksheet(libro, "Hoja1");
    lxw_format* fecha = workbook_add_format(libro);
    format_set_num_format(fecha, "dd/mm/yyyy");
    worksheet_write_string(hoja, 0, 0, c(QStringLiteral("Encabezado")), nullptr);
    for (int i = 0; i < titulos.size(); ++i)
        if (!titulos[i].isEmpty())
            worksheet_write_string(hoja, 6, static_cast<lxw_col_t>(i), c(titulos[i]), nullptr);
    for (int f = 0; f < filas.size(); ++f) {
        const auto r = static_cast<lxw_row_t>(7 + f);
        for (int i = 0; i < filas[f].size(); ++i) {
            const QVariant& v = filas[f][i];
            const auto col = static_cast<lxw_col_t>(i);
            if (v.typeId() == QMetaType::QDate) {
                const QDate d = v.toDate();
                lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                worksheet_write_datetime(hoja, r, col, &dt, fecha);
            } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int) {
                worksheet_write_number(hoja, r, col, v.toDouble(), nullptr);
            } else if (!v.toString().isEmpty()) {
                worksheet_write_string(hoja, r, col, c(v.toString()), nullptr);
            }
        }
    }
    return workbook_close(libro) == LXW_NO_ERROR;
}

// Rewrites one part of a workbook on disk, replacing the text `antes` with `despues`: the way to
// put into a fixture what no writer produces, such as a cell holding an error value. False when
// the text is not in the part or the archive could not be rewritten.
inline bool cambiarParteLibro(const QString& ruta, const QString& parte, const QByteArray& antes,
                              const QByteArray& despues)
{
    QByteArray xml = LectorZip(ruta).leer(parte);
    if (!xml.contains(antes))
        return false;
    xml.replace(antes, despues);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(ruta).constData(), 0, &error);
    if (!z)
        return false;
    const QByteArray nombre = parte.toUtf8();
    const zip_int64_t indice = zip_name_locate(z, nombre.constData(), 0);
    zip_source_t* fuente = zip_source_buffer(z, xml.constData(), zip_uint64_t(xml.size()), 0);
    const bool cambiado = fuente && indice >= 0 && zip_file_replace(z, zip_uint64_t(indice), fuente, 0) == 0;
    if (!cambiado && fuente)
        zip_source_free(fuente);
    return zip_close(z) == 0 && cambiado;
}
