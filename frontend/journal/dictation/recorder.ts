// Records the microphone at 16 kHz, one channel, into memory until the returned stop function is called.
import { encodeWav } from './wav';

export const CAPTURE_RATE = 16000;
const BLOCK_FRAMES = 4096;

export type StopRecording = () => Promise<Uint8Array>;

export async function startRecording(): Promise<StopRecording> {
  const stream = await navigator.mediaDevices.getUserMedia({
    audio: { channelCount: 1, echoCancellation: true, noiseSuppression: true, autoGainControl: true },
    video: false,
  });
  const releaseMicrophone = () => stream.getTracks().forEach((track) => track.stop());

  let context: AudioContext | undefined;
  try {
    // The web view resamples the microphone to the context's rate.
    context = new AudioContext({ sampleRate: CAPTURE_RATE });
    const source = context.createMediaStreamSource(stream);
    const node = context.createScriptProcessor(BLOCK_FRAMES, 1, 1);
    const blocks: Float32Array[] = [];
    // The platform reuses the input buffer, so each block is copied.
    node.onaudioprocess = (event) => blocks.push(new Float32Array(event.inputBuffer.getChannelData(0)));
    source.connect(node);
    // The node writes nothing; being connected to the output is what keeps it running.
    node.connect(context.destination);

    const running = context;
    return async () => {
      node.disconnect();
      source.disconnect();
      releaseMicrophone();
      const rate = running.sampleRate;
      await running.close();
      return encodeWav(blocks, rate);
    };
  } catch (error) {
    // The microphone was granted but cannot be used: let it go at once.
    releaseMicrophone();
    void context?.close().catch(() => undefined);
    throw error;
  }
}
