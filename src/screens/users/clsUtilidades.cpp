/*
 * Turns data obtained through the callbacks in Fuentes into RejillaLista descriptions, fills the
 * waiter combo and hands files to the desktop. Each method tests its callback before using it, so
 * an unset source gives an empty result or no action. The string lists leave position 0 unused,
 * hence a size of 1 or less counts as no data. Recordsets of units pass through unidades, which
 * loads them with desdeRecordset and adds the look only when there are rows.
 */
#include "screens/users/clsUtilidades.h"
#include "foundation/base/Escritorio.h"
#include "foundation/base/ModuleMsg.h"
#include "foundation/db/DatabaseError.h"
#include "users/Dao_Pw.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace
{

const QColor kGris(190, 190, 190);

// A value as the grid shows it: numbers in Colombian Spanish without grouping, a null as nothing.
QString textoCelda(const QVariant& v)
{
    // Tested before the type, because a null of a numeric type would otherwise convert to 0 and
    // appear as a real figure.
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // The locale supplies the decimal comma, so 1234.5 reads "1234,5", without a dot after the
        // thousands.
        QLocale co(QLocale::Spanish, QLocale::Colombia);
        co.setNumberOptions(QLocale::OmitGroupSeparator);
        return co.toString(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    default:
        return v.toString();
    }
}

} // namespace

clsUtilidades::Fuentes clsUtilidades::fuentesDelPrograma()
{
    Fuentes f;
    // A failed query returns nullopt after the warning; cargar_lista_terceros then builds the same
    // empty list as for no match, so it needs no error handling of its own.
    f.usuariosFiltro = [](const QString& texto) -> std::optional<Recordset> {
        try {
            return Dao_Pw().UsuariosFiltro(texto);
        } catch (const DatabaseError& e) {
            ModuleMsg::MensajeAdvertencia(e.text());
            return std::nullopt;
        }
    };
    f.listaTerceros = [](const QString& filtro, const QString& acceso) {
        return Dao_Pw().ListaTerceros(filtro, acceso);
    };
    f.escritorio = [](const QString& ruta, const QString& verbo) {
        // Only "print" in any letter case prints; every other verb, such as the "Open" sent by
        // Abrir, opens the file.
        if (verbo.compare(QStringLiteral("print"), Qt::CaseInsensitive) == 0)
            Escritorio::actual().imprimir(ruta);
        else
            Escritorio::actual().abrir(ruta);
    };
    return f;
}

clsUtilidades::clsUtilidades(Fuentes fuentes) : m_fuentes(std::move(fuentes))
{
}

RejillaLista clsUtilidades::cargar_lista_terceros(const QString& texto, int anchoCajaTexto)
{
    RejillaLista r;
    const std::optional<Recordset> rs =
        m_fuentes.usuariosFiltro ? m_fuentes.usuariosFiltro(texto) : std::optional<Recordset>();
    if (rs && rs->isOpen()) {
        // The optional is const, so the rows are walked on a separate Recordset object that
        // MoveNext can advance.
        Recordset personas = *rs;
        for (; !personas.Eof(); personas.MoveNext())
            r.filas.append({textoCelda(personas.Fields(0)), textoCelda(personas.Fields(1))});
    }
    // A drop-down list under the text box, also when nobody matched.
    r.columnasRedimensionables = true;
    r.columnasFijas = 0;
    r.lineasFijasOcultas = true;
    r.encabezadoOculto = true;
    r.colorLineas = kGris;
    r.seleccionPorFilas = true;
    // The extra 1500 makes room for the type column: a text box of 3000 gives columns of 3000 and
    // 1450 in a grid of 4500, which leaves 50 spare.
    r.ancho = anchoCajaTexto + 1500;
    r.anchosColumnas = {anchoCajaTexto, 1450};
    return r;
}

void clsUtilidades::listaMeserosCombo(QComboBox& combo)
{
    const QStringList lista = m_fuentes.listaTerceros
                                  ? m_fuentes.listaTerceros(QString(), QStringLiteral("MESERO"))
                                  : QStringList();
    // Position 0 is the empty entry, so a list of one still means no waiters.
    if (lista.size() <= 1) {
        const QString aviso = QStringLiteral("No hay meseros registrados");
        if (combo.isEditable()) {
            combo.setEditText(aviso);
        } else {
            // A combo that is not editable cannot show free text; the notice goes in the
            // placeholder, which appears only while no item is selected.
            combo.setPlaceholderText(aviso);
            combo.setCurrentIndex(-1);
        }
        return;
    }
    // Taken before adding, since the combo may already hold items: with 2 present, the first new
    // waiter lands at index 2 and becomes the selection.
    const int primero = combo.count();
    combo.addItems(lista.mid(1));
    combo.setCurrentIndex(primero);
}

RejillaLista clsUtilidades::desdeRecordset(Recordset& rs)
{
    RejillaLista r;
    // The field names become row 0, ahead of the values, and are there even when the recordset has
    // no records.
    r.filas = {rs.columnas()};
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList fila;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fila << textoCelda(rs.Fields(i));
        r.filas.append(fila);
    }
    // The recordset belongs to the caller but is closed here, so it must not be read after this
    // call.
    rs.Close();
    r.anchosAjustados = true;
    r.seleccionPorFilas = true;
    return r;
}

RejillaLista clsUtilidades::unidades(Recordset rs, const QColor& fondoFijas)
{
    RejillaLista r = desdeRecordset(rs);
    // The standard look and the two fixed columns (product and total) only when there is data.
    if (r.filasDatos() > 0) {
        r.formatoEstandar = 8;
        r.columnasFijas = 2;
        r.fondoFijas = fondoFijas;
    }
    return r;
}

RejillaLista clsUtilidades::UnidadesVendidasDia(const QString& fecha, const QString& area)
{
    Recordset rs = m_fuentes.unidadesVendidasProductoDia ? m_fuentes.unidadesVendidasProductoDia(fecha, area)
                                                         : Recordset();
    return unidades(rs, QColor(204, 255, 255));
}

RejillaLista clsUtilidades::UnidadesCompradas(int mes, int anio, int listaInventario)
{
    // The source takes the year before the month, the reverse of this method's parameters; both
    // are int, so the compiler would not notice a swap.
    Recordset rs = m_fuentes.unidadesCompradasMes ? m_fuentes.unidadesCompradasMes(anio, mes, listaInventario)
                                                  : Recordset();
    return unidades(rs, QColor(204, 255, 204));
}

void clsUtilidades::imprimir()
{
    try {
        if (m_fuentes.escritorio)
            m_fuentes.escritorio(
                QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libro1.xls")),
                QStringLiteral("print"));
    } catch (...) {
        // Printing the workbook is a last resort: nothing to tell the user if it fails too.
    }
}

void clsUtilidades::Abrir(const QString& ruta)
{
    if (m_fuentes.escritorio)
        m_fuentes.escritorio(ruta, QStringLiteral("Open"));
}

RejillaLista clsUtilidades::CargarListaTotales(const QString& nombre, int anchoRejilla)
{
    RejillaLista r;
    const QStringList lista = m_fuentes.listaTotales ? m_fuentes.listaTotales(nombre) : QStringList();
    // The notice row goes back alone, without the column widths and hidden heading set below for
    // real data.
    if (lista.size() <= 1) {
        r.filas.append({QStringLiteral("No hay elementos coincidentes")});
        return r;
    }
    // Starts at 1 to skip the unused position; an entry "A", tab, "B" becomes a row of two cells.
    for (qsizetype i = 1; i < lista.size(); ++i)
        r.filas.append(lista.at(i).split(u'\t'));
    r.columnasFijas = 0;
    r.colorLineas = kGris;
    r.encabezadoOculto = true;
    r.anchosColumnas = {anchoRejilla};
    return r;
}
