#pragma once

#include <chrono>

// Ce que répond le serveur son à une connexion d'essai.
enum class ReponseServeur {
    Present, // connexion établie
    Absent,  // aucun serveur, ou connexion refusée
    Muet,    // pas de réponse dans le délai
};

// Se connecte au serveur son (PulseAudio, ou PipeWire qui en parle le protocole), sans en
// lancer un, et se déconnecte aussitôt : au plus delai d'attente. Qt Multimedia, lui,
// attendrait 30 s un serveur muet et retiendrait la fin du processus d'autant.
ReponseServeur SonderServeurSon(std::chrono::milliseconds delai);
