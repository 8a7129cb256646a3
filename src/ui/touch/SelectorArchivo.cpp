#include "ui/touch/SelectorArchivo.h"

#include "ui/touch/EstiloTactil.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace
{
SelectorArchivoSistema g_sistema;
SelectorArchivo* g_actual = nullptr;
} // namespace

SelectorArchivo& SelectorArchivo::actual()
{
    return g_actual ? *g_actual : g_sistema;
}

void SelectorArchivo::vincular(SelectorArchivo* selector)
{
    g_actual = selector;
}

QString SelectorArchivo::filtroQt(const QString& filtro)
{
    const QStringList partes = filtro.split(QLatin1Char('|'));
    QStringList filtros;
    for (int i = 0; i + 1 < partes.size(); i += 2) {
        QStringList patrones;
        for (const QString& p : partes[i + 1].split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
            patrones << p.trimmed();
        filtros << QStringLiteral("%1 (%2)").arg(partes[i].trimmed(), patrones.join(QLatin1Char(' ')));
    }
    return filtros.join(QStringLiteral(";;"));
}

namespace
{

// The dialog's list shows each file's kind and icon, which Qt finds by reading the file's first
// bytes. Opening and closing the station's own database file that way lets go of every lock the
// program's connections hold on it (the system ties such locks to the process and drops them all
// on any close of the file): another program's connection then takes the log away from under the
// station's later writes. Here the kind comes from the file's name alone and no file is opened.
class IconosSinAbrir : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        return QFileIconProvider::icon(info.isDir() ? QAbstractFileIconProvider::Folder
                                                    : QAbstractFileIconProvider::File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info); // a folder or a drive: named without reading anything
        const QMimeType tipo = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return tipo.comment().isEmpty() ? tipo.name() : tipo.comment();
    }
};

// A finger has no double click: one touch on a folder of the list opens it, as one touch on a file
// chooses it. The second touch of a double one (the system marks it as such) belongs to the first:
// it is dropped with its release, not taken for a touch on what the folder just opened shows there.
class CarpetaAlToque : public QObject
{
public:
    CarpetaAlToque(QFileDialog& dialogo, QAbstractItemView& lista) : QObject(&lista), m_dialogo(dialogo)
    {
        lista.viewport()->installEventFilter(this);
        connect(&lista, &QAbstractItemView::clicked, this, [this](const QModelIndex& indice) {
            const auto* modelo = qobject_cast<const QFileSystemModel*>(indice.model());
            if (!modelo || !modelo->isDir(indice))
                return;
            m_abierta = true;
            m_dialogo.setDirectory(modelo->filePath(indice));
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::MouseButtonPress:
            m_abierta = m_tragando = false;
            return false;
        case QEvent::MouseButtonDblClick:
            m_tragando = m_abierta;
            m_abierta = false;
            return m_tragando;
        case QEvent::MouseButtonRelease: {
            const bool tragar = m_tragando;
            m_tragando = false;
            return tragar;
        }
        default:
            return false;
        }
    }

private:
    QFileDialog& m_dialogo;
    bool m_abierta = false;  // the last touch opened a folder
    bool m_tragando = false; // the second touch of a double one is being dropped
};

void abrirCarpetaAlTocar(QFileDialog& dialogo)
{
    for (QAbstractItemView* lista : dialogo.findChildren<QAbstractItemView*>())
        if (qobject_cast<QFileSystemModel*>(lista->model()))
            new CarpetaAlToque(dialogo, *lista);
}

// Qt's own dialog, so that its texts can be given in Spanish; the list view has no English column
// titles.
QString preguntar(QWidget* padre, const QString& titulo, const QString& filtro, bool guardar,
                  const QString& nombre = QString())
{
    // Given a bare folder, the dialog would propose the folder's own name as the file's.
    const QString inicio = guardar ? QDir(SelectorArchivo::carpetaDocumentos()).filePath(nombre) : QString();
    IconosSinAbrir iconos;
    QFileDialog dialogo(padre, titulo, inicio, SelectorArchivo::filtroQt(filtro));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setIconProvider(&iconos);
    dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setViewMode(QFileDialog::List);
    dialogo.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    dialogo.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre:"));
    dialogo.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    dialogo.setLabelText(QFileDialog::Accept, guardar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    dialogo.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
    // The machine's root would be named in English; the places a user keeps files are enough.
    dialogo.setSidebarUrls({QUrl::fromLocalFile(SelectorArchivo::carpetaDocumentos()), QUrl::fromLocalFile(QDir::homePath())});
    // Its buttons are made for a pointer; at a station they are touched, "Cancelar" the way out.
    for (QAbstractButton* boton : dialogo.findChildren<QAbstractButton*>())
        boton->setMinimumSize(std::max(boton->minimumWidth(), EstiloTactil::kLadoMinimo), EstiloTactil::kLadoMinimo);
    abrirCarpetaAlTocar(dialogo);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return QString();
    return dialogo.selectedFiles().first();
}

} // namespace

QString SelectorArchivoSistema::abrir(QWidget* padre, const QString& titulo, const QString& filtro)
{
    return preguntar(padre, titulo, filtro, false);
}

QString SelectorArchivoSistema::guardar(QWidget* padre, const QString& titulo, const QString& filtro,
                                       const QString& nombre)
{
    return preguntar(padre, titulo, filtro, true, nombre);
}

QString SelectorArchivo::carpetaDocumentos()
{
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documentos.isEmpty() ? QDir::homePath() : documentos;
}

QString SelectorArchivo::nombreLibro(const QString& titulo)
{
    QString nombre = titulo;
    nombre.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral("-"));
    nombre = nombre.trimmed();
    while (nombre.endsWith(QLatin1Char('.')))
        nombre.chop(1);
    return (nombre.isEmpty() ? QStringLiteral("Libro") : nombre) + QStringLiteral(".xlsx");
}

QString SelectorArchivo::destinoLibro(QWidget* padre, const QString& titulo)
{
    QString ruta = actual().guardar(padre, QStringLiteral("Exportar a Excel"), QStringLiteral("Archivos xlsx|*.xlsx"),
                                    nombreLibro(titulo));
    // The file is a .xlsx workbook whatever name was typed; another extension would mislead the
    // program that opens it.
    if (!ruta.isEmpty() && QFileInfo(ruta).suffix().compare(QStringLiteral("xlsx"), Qt::CaseInsensitive) != 0)
        ruta += QStringLiteral(".xlsx");
    return ruta;
}
