#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Refus des sorties d'un signal avant toute écriture : une sortie qui est le signal lu
// lui-même (même fichier, par un lien ou un autre chemin), ou deux sorties qui désignent un
// même fichier. Rend le message français du refus, ou rien si les sorties conviennent.
std::optional<QString> RefusSorties(const QString& signal, const QStringList& sorties);
