"""What a voice says, as espeak-ng's phonemes: the tests of the program's own
voice and of the screen-reader lesson compare what was said with the words
intended by their sounds, not by their spelling."""
import subprocess


def phonemes(text, voice="ru"):
    """What espeak-ng says for `text` in `voice` ("ru", "en"), without its
    marks of stress, length and language and the pauses between words, so
    that a phrase is found inside a sentence."""
    out = subprocess.run(["espeak-ng", "-v", voice, "-q", "-x", text], capture_output=True, text=True,
                         check=True).stdout
    for mark in ("(en)", "(ru)"):
        out = out.replace(mark, "")
    return "".join(ch for ch in out if ch not in "',_: \n\t")
