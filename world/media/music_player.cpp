/*
 * Moves through a list of clips on one audio source, by buttons or when a clip runs out. Each
 * change of track goes through PlayTrack to PlayMusic, which also ends a pause. PlayMusic and
 * PauseMusic set isPaused together with the source, and OnFrame and the buttons shown depend on
 * that flag.
 */
#include "world/media/music_player.h"

#include "engine/core/type_builder.h"

void MusicPlayer::Describe(engine::TypeBuilder<MusicPlayer>& type) {
    type.Heading("Playlist").Field("playlist", &MusicPlayer::playlist);
    type.Heading("UI Buttons")
        .Field("playButton", &MusicPlayer::playButton)
        .Field("pauseButton", &MusicPlayer::pauseButton)
        .Field("nextButton", &MusicPlayer::nextButton)
        .Field("prevButton", &MusicPlayer::prevButton)
        .State("audioSource", &MusicPlayer::audioSource)
        .State("currentTrackIndex", &MusicPlayer::currentTrackIndex)
        .State("isPaused", &MusicPlayer::isPaused)
        .Method("PlayMusic", &MusicPlayer::PlayMusic)
        .Method("PauseMusic", &MusicPlayer::PauseMusic)
        .Method("NextTrack", &MusicPlayer::NextTrack)
        .Method("PreviousTrack", &MusicPlayer::PreviousTrack);
}

void MusicPlayer::OnCreate() {
    audioSource = Owner().GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = Owner().AddComponent<engine::AudioSource>();
    // A looping source would not stop at a track's end, which is what OnFrame waits for.
    audioSource->SetLoop(false);
    if (playButton) playButton->onClick.AddListener({this, &MusicPlayer::PlayMusic});
    if (pauseButton) pauseButton->onClick.AddListener({this, &MusicPlayer::PauseMusic});
    if (nextButton) nextButton->onClick.AddListener({this, &MusicPlayer::NextTrack});
    if (prevButton) prevButton->onClick.AddListener({this, &MusicPlayer::PreviousTrack});

    if (playlist.empty()) return engine::LogWarning("Music Player: Playlist is empty!");
    PlayTrack(currentTrackIndex);
}

void MusicPlayer::OnEnable() {
    if (isPaused) PlayMusic();
}

void MusicPlayer::OnFrame(float) {
    // A paused source does not play either; without the flag, a pause would skip to the next
    // track.
    if (!audioSource->IsPlaying() && !isPaused) NextTrack();
}

void MusicPlayer::PlayMusic() {
    audioSource->Play();
    isPaused = false;
    ShowButtons();
}

void MusicPlayer::PauseMusic() {
    audioSource->Pause();
    isPaused = true;
    ShowButtons();
}

void MusicPlayer::Skip(int tracks) {
    const int count = static_cast<int>(playlist.size());
    // With an empty list OnFrame still asks for the next track, and the remainder by zero below
    // would be undefined.
    if (count == 0) return;
    // Adding count keeps the remainder from going negative on a step back: of 3 tracks, 0 - 1 + 3
    // gives 2, and 2 + 1 + 3 wraps to 0.
    currentTrackIndex = (currentTrackIndex + tracks + count) % count;
    PlayTrack(currentTrackIndex);
}

void MusicPlayer::PlayTrack(int index) {
    audioSource->SetClip(playlist.at(index));
    PlayMusic();
}

void MusicPlayer::ShowButtons() const {
    if (playButton) playButton->Owner().SetActive(isPaused);
    if (pauseButton) pauseButton->Owner().SetActive(!isPaused);
}
