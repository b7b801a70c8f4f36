#pragma once

namespace tavo::plugin2::iface {
class IVorgang;
}

namespace tavo::qor2 {

class QORNutzdatenListe;

/// The request's payload list as the plug-in's own list type. When the request holds none, or one of
/// another type, logs the inconsistent state at level 4 and gives null: the caller answers 610001017.
QORNutzdatenListe* ownNutzdatenListe(plugin2::iface::IVorgang& vorgang);

}  // namespace tavo::qor2
