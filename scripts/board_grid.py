#!/usr/bin/env python3
"""Lays screenshots of the 55 minigames side by side at half size: board_grid.py DIR OUT.png
reads DIR/g0.png to DIR/g54.png (480 x 320 each, as the headless runner writes them) and writes
one picture of 8 columns. Only the standard library: PNG is read and written here."""
import struct
import sys
import zlib
def read_png(path):
    data=open(path,'rb').read(); assert data[:8]==b'\x89PNG\r\n\x1a\n'
    pos=8; idat=b''; w=h=0; ct=0
    while pos < len(data):
        n,=struct.unpack('>I',data[pos:pos+4]); t=data[pos+4:pos+8]; body=data[pos+8:pos+8+n]; pos+=12+n
        if t==b'IHDR': w,h,bd,ct=struct.unpack('>IIBB',body[:10])
        elif t==b'IDAT': idat+=body
    bpp={6:4,2:3}[ct]; raw=zlib.decompress(idat); stride=w*bpp; out=bytearray(); prev=bytearray(stride)
    for y in range(h):
        f=raw[y*(stride+1)]; line=bytearray(raw[y*(stride+1)+1:(y+1)*(stride+1)])
        for i in range(stride):
            a=line[i-bpp] if i>=bpp else 0; b=prev[i]; c=prev[i-bpp] if i>=bpp else 0
            if f==1: line[i]=(line[i]+a)&255
            elif f==2: line[i]=(line[i]+b)&255
            elif f==3: line[i]=(line[i]+((a+b)>>1))&255
            elif f==4:
                p=a+b-c; pa=abs(p-a); pb=abs(p-b); pc=abs(p-c)
                line[i]=(line[i]+(a if pa<=pb and pa<=pc else (b if pb<=pc else c)))&255
        out+=line; prev=line
    return w,h,bpp,out
def write_png(path,w,h,rgb):
    raw=b''.join(b'\x00'+bytes(rgb[y*w*3:(y+1)*w*3]) for y in range(h))
    def chunk(t,b): return struct.pack('>I',len(b))+t+b+struct.pack('>I',zlib.crc32(t+b)&0xffffffff)
    open(path,'wb').write(b'\x89PNG\r\n\x1a\n'+chunk(b'IHDR',struct.pack('>IIBBBBB',w,h,8,2,0,0,0))+chunk(b'IDAT',zlib.compress(raw,6))+chunk(b'IEND',b''))
folder, out = sys.argv[1], sys.argv[2]
cols=8; cw,ch=240,160; n=55; rows=(n+cols-1)//cols
W,H=cols*cw,rows*ch; img=bytearray(W*H*3)
for g in range(n):
    w,h,bpp,px=read_png(f'{folder}/g{g}.png')
    ox=(g%cols)*cw; oy=(g//cols)*ch
    for y in range(ch):
        for x in range(cw):
            s=((y*2)*w+(x*2))*bpp; d=((oy+y)*W+ox+x)*3
            img[d:d+3]=px[s:s+3]
write_png(out,W,H,img)
