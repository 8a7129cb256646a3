#pragma once

#include <QMainWindow>
#include <QPixmap>

class QMdiArea;

// The frame inside which every screen of the program opens. Closing it closes the connection and
// ends the program, whatever other windows are open.
class MDIForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit MDIForm1(QWidget* parent = nullptr);
    ~MDIForm1() override;

    QMdiArea* areaPantallas() const { return m_area; }
    // Pictures that other screens put into grid cells of their "Editar" and "Eliminar" columns.
    const QPixmap& imgEditar() const { return m_imgEditar; }
    const QPixmap& imgEliminar() const { return m_imgEliminar; }

    // The icon from imagenes/icono.ico under the program folder, or the built-in one.
    void cargarIcono(const QString& carpetaPrograma);
    static QIcon iconoPorDefecto();

    // The window that dialogs take their icon from.
    static MDIForm1* principal();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QMdiArea* m_area;
    QPixmap m_imgEditar;
    QPixmap m_imgEliminar;
};
