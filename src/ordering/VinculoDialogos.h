#pragma once

#include <functional>
#include <memory>

class QWidget;

// Where a screen gets the dialogs it opens: the factory the program binds at start-up (tests bind
// fakes), or, while none is bound, the class's own `Propia`.
template <typename Interfaz, typename Propia> class VinculoDialogos
{
public:
    using Fabrica = std::function<std::unique_ptr<Interfaz>(QWidget* dueno)>;

    // An empty factory returns to `Propia`.
    static void vincular(Fabrica fabrica) { vinculada() = std::move(fabrica); }
    static std::unique_ptr<Interfaz> crear(QWidget* dueno)
    {
        if (vinculada())
            return vinculada()(dueno);
        return std::make_unique<Propia>(dueno);
    }

private:
    static Fabrica& vinculada()
    {
        static Fabrica fabrica;
        return fabrica;
    }
};
