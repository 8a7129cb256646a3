#pragma once

#include "settings/panel/ModeloConfiguracion.h"

#include <QDialog>
#include <QList>

class BtnGeneral;
class VistaConvenios;
class QLabel;
class QTabWidget;

// "Panel de Configuracion": the administrator's view of the settings table on fifteen tabs. It
// shows the topic models and forwards every click and keystroke to them; Apply saves everything at
// once and closes, Exit closes without writing. Leaving with changes not yet stored (Exit, the close
// box, Escape) asks "¿Desea grabar los cambios?" first, as the order screen does. A failed Apply
// keeps the panel open with the user's entries; a failed load leaves Apply disabled, so that
// defaults never overwrite stored settings.
class DialogConfiguracion : public QDialog
{
    Q_OBJECT
public:
    explicit DialogConfiguracion(QWidget* parent = nullptr);

    ModeloConfiguracion& modelo() { return m_modelo; }

    // Opens the tax name and rate of one index for editing and closes the others.
    void seleccionarImpuesto(int indice);
    // Shows the models' state in the controls.
    void refrescar();

    // Every way out: with changes not stored, Aceptar stores them and leaves, Cerrar leaves without
    // them, Cancelar stays with them on screen.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void vincular();
    void ButtonAplicar_Click();
    // The pending agreement grids (asking a name for one not yet named), then Apply; false, with
    // the panel as the user left it, when something was refused or failed.
    bool valoresAceptados();
    bool grabarPendientes();

    ModeloConfiguracion m_modelo;
    QTabWidget* SSTab1;
    BtnGeneral* ButtonAplicar;
    BtnGeneral* ButtonSalir;
    QList<QLabel*> m_etiquetasTasa;
    VistaConvenios* m_vistaConvenios = nullptr;
    // The return from the question of leaving is no return to the panel: the tabs stay.
};
