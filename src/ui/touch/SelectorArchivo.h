#pragma once

#include <QString>

class QWidget;

// Asks the user for a file to open or to save to. The program binds the system's file dialog; tests bind a fake
// that answers without showing anything.
class SelectorArchivo
{
public:
    virtual ~SelectorArchivo() = default;
    // The chosen file's path, or the empty text when the user chose none. The filter is written as
    // the screens name their file kinds: "Texto|patrones|Texto|patrones", patterns separated by ","
    // or ";".
    virtual QString abrir(QWidget* padre, const QString& titulo, const QString& filtro) = 0;
    // The path to write, the file possibly not existing yet (the dialog asks before replacing one);
    // the empty text when the user cancelled. The dialog opens on the documents folder with `nombre`
    // proposed as the file's name.
    virtual QString guardar(QWidget* padre, const QString& titulo, const QString& filtro, const QString& nombre) = 0;

    // The bound implementation (the system's, unless a test bound another).
    static SelectorArchivo& actual();
    static void vincular(SelectorArchivo* selector);

    // "Imágenes|*.bmp,*.gif|Todos|*.*" as the file dialog takes it: "Imágenes (*.bmp *.gif);;Todos (*.*)".
    static QString filtroQt(const QString& filtro);
    // Where a file is saved unless the user goes elsewhere: the user's documents folder.
    static QString carpetaDocumentos();
    // Asks where to write an .xlsx workbook ("Exportar a Excel"), proposing a name made of `titulo`
    // (what the workbook holds); a name typed without that extension gets it. Empty when the user
    // cancelled.
    static QString destinoLibro(QWidget* padre, const QString& titulo);
    // `titulo` as a file name a folder accepts, with the .xlsx extension: the characters a file name
    // cannot hold become "-"; "Libro.xlsx" for an empty title.
    static QString nombreLibro(const QString& titulo);
};

// The file dialog of this machine.
class SelectorArchivoSistema : public SelectorArchivo
{
public:
    QString abrir(QWidget* padre, const QString& titulo, const QString& filtro) override;
    QString guardar(QWidget* padre, const QString& titulo, const QString& filtro, const QString& nombre) override;
};
